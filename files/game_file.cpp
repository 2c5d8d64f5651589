// Loading the data file and finding record 0, the count and the entries in its bytes. The container
// is big-endian, and every field is checked against the file's size before it is read: a corrupt or
// cut-short file is an answer (no puzzles, or fewer), never a read beyond the buffer.
#include "files/game_file.h"

#include <cstring>

#include "files/byte_order.h"
#include "platform.h"

bool GameFile::load(const char16_t* path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD fileSize = GetFileSize(file, nullptr);
  // A reallocation to 0 bytes would free the loaded file, so an empty file is refused before it.
  if (fileSize == 0 || fileSize == INVALID_FILE_SIZE) {
    CloseHandle(file);
    return false;
  }
  // A failed reallocation leaves the previous block in place, and with it the loaded file.
  auto* block = static_cast<uint8_t*>(CoTaskMemRealloc(data, fileSize));
  if (block == nullptr) {
    CloseHandle(file);
    return false;
  }
  size = fileSize;
  data = block;
  DWORD bytesRead = 0;
  BOOL readOk = ReadFile(file, data, size, &bytesRead, nullptr);
  CloseHandle(file);
  // Bytes the read did not deliver are cleared, so nothing later reads undefined memory.
  if (bytesRead < size) std::memset(data + bytesRead, 0, size - bytesRead);
  return readOk != FALSE;
}

void GameFile::release() {
  CoTaskMemFree(data);
  data = nullptr;
  size = 0;
}

bool GameFile::isValid() const {
  if (data == nullptr || size < RecordCountOffset + 2) return false;
  return readBigEndian(data + RecordCountOffset, 2) != 0;
}

bool GameFile::record0Offset(uint64_t& offset) const {
  if (data == nullptr || size < Record0OffsetField + 4) return false;
  offset = readBigEndian(data + Record0OffsetField, 4);
  return true;
}

const uint8_t* GameFile::record0() const {
  uint64_t offset = 0;
  // Record 0 is usable only when its count byte (offset 1) lies inside the file.
  if (!record0Offset(offset) || offset + 2 > size) return nullptr;
  return data + offset;
}

uint32_t GameFile::puzzleCount() const {
  const uint8_t* record = record0();
  if (record == nullptr) return 0;
  uint64_t entriesStart = static_cast<uint64_t>(record - data) + FirstEntryOffset;
  uint64_t whole = size > entriesStart ? (size - entriesStart) / sizeof(PuzzleEntry) : 0;
  uint32_t claimed = record[1];
  return claimed < whole ? claimed : static_cast<uint32_t>(whole);
}

const PuzzleEntry* GameFile::puzzleEntry(uint32_t index) const {
  const uint8_t* record = record0();
  if (record == nullptr) return nullptr;
  uint64_t start = static_cast<uint64_t>(record - data) + FirstEntryOffset + uint64_t{index} * sizeof(PuzzleEntry);
  if (start + sizeof(PuzzleEntry) > size) return nullptr;
  return reinterpret_cast<const PuzzleEntry*>(data + start);
}
