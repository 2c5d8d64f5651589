// Reading and writing the progress file: the tag, the saved index and the solved set, in three pieces,
// each integer encoded byte by byte in little-endian order.
#include "files/progress_record.h"

#include <cstring>

#include "files/byte_order.h"
#include "platform.h"

namespace {

PathBuffer progressPathFor(const PathBuffer& dataPath) {
  PathBuffer path = dataPath;
  path.changeExtension(u".sav");
  return path;
}

// One piece read: false when the read fails or delivers nothing. A short read fills only the leading
// bytes of the piece.
bool readPiece(HANDLE file, uint8_t* piece, DWORD width) {
  DWORD bytesRead = 0;
  return ReadFile(file, piece, width, &bytesRead, nullptr) != FALSE && bytesRead != 0;
}

bool writePiece(HANDLE file, const uint8_t* piece, DWORD width) {
  DWORD bytesWritten = 0;
  return WriteFile(file, piece, width, &bytesWritten, nullptr) != FALSE && bytesWritten != 0;
}

}  // namespace

bool ProgressRecord::isSolved(uint32_t index) const {
  return index < 256 && (solved[index / 8] & (0x80 >> (index % 8))) != 0;
}

void ProgressRecord::markSolved(uint32_t index) {
  if (index < 256) solved[index / 8] |= static_cast<uint8_t>(0x80 >> (index % 8));
}

void ProgressRecord::reset() {
  savedIndex = 0;
  std::memset(solved, 0, sizeof solved);
}

void ProgressRecord::load(const PathBuffer& dataPath) {
  reset();
  PathBuffer path = progressPathFor(dataPath);
  HANDLE file = CreateFileW(path.chars, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // The tag is read only to step over it; its value is never compared.
  uint8_t tag[4] = {};
  uint8_t index[4] = {};
  if (readPiece(file, tag, sizeof tag) && readPiece(file, index, sizeof index)) {
    savedIndex = readLittleEndian(index, 4);
    readPiece(file, solved, sizeof solved);
  }
  CloseHandle(file);
}

void ProgressRecord::save(const PathBuffer& dataPath) const {
  PathBuffer path = progressPathFor(dataPath);
  HANDLE file = CreateFileW(path.chars, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  uint8_t tag[4];
  uint8_t index[4];
  writeLittleEndian(tag, FormatTag, 4);
  writeLittleEndian(index, savedIndex, 4);
  if (writePiece(file, tag, sizeof tag) && writePiece(file, index, sizeof index))
    writePiece(file, solved, sizeof solved);
  CloseHandle(file);
}
