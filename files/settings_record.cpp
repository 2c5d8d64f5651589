// Reading and writing the settings file piece by piece, each integer encoded byte by byte in
// little-endian order.
#include "files/settings_record.h"

#include "files/byte_order.h"
#include "platform.h"

namespace {

// One piece read whole: false when the read fails or delivers fewer bytes than asked.
bool readPiece(HANDLE file, uint8_t* piece, DWORD width) {
  DWORD bytesRead = 0;
  return ReadFile(file, piece, width, &bytesRead, nullptr) != FALSE && bytesRead == width;
}

// The header's pieces in order (tag, three reserved fields, the count), then the path.
bool readStoredPath(HANDLE file, PathBuffer& stored) {
  uint8_t header[SettingsRecord::HeaderSize];
  const DWORD headerPieces[] = {4, 2, 2, 2, 1};
  DWORD offset = 0;
  for (DWORD piece : headerPieces) {
    if (!readPiece(file, header + offset, piece)) return false;
    offset += piece;
  }
  const uint32_t units = header[SettingsRecord::HeaderSize - 1];
  if (units == 0) return false;
  uint8_t bytes[2 * SettingsRecord::MaxStoredUnits];
  if (!readPiece(file, bytes, 2 * units)) return false;
  char16_t text[SettingsRecord::MaxStoredUnits];
  for (uint32_t i = 0; i < units; ++i) text[i] = static_cast<char16_t>(readLittleEndian(bytes + 2 * i, 2));
  if (text[units - 1] != 0) return false;
  // The units are the path's characters as they stood in its buffer, so the path ends at its first 0.
  stored.assign(text);
  return true;
}

}  // namespace

bool SettingsRecord::load(const PathBuffer& settingsPath) {
  storedPath.assign(u"");
  hasStoredPath = false;
  HANDLE file = CreateFileW(settingsPath.chars, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  hasStoredPath = readStoredPath(file, storedPath);
  if (!hasStoredPath) storedPath.assign(u"");
  CloseHandle(file);
  return true;
}

void SettingsRecord::save(const PathBuffer& settingsPath) const {
  HANDLE file = CreateFileW(settingsPath.chars, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const uint32_t units = static_cast<uint32_t>(storedPath.length) + 1;
  const uint32_t storedUnits = units <= MaxStoredUnits ? units : 0;
  uint8_t bytes[HeaderSize + 2 * MaxStoredUnits] = {};
  writeLittleEndian(bytes, FormatTag, 4);
  bytes[HeaderSize - 1] = static_cast<uint8_t>(storedUnits);
  for (uint32_t i = 0; i < storedUnits; ++i) writeLittleEndian(bytes + HeaderSize + 2 * i, storedPath.chars[i], 2);
  const DWORD pieces[] = {4, 2, 2, 2, 1, 2 * storedUnits};
  DWORD offset = 0;
  for (DWORD piece : pieces) {
    DWORD written = 0;
    if (piece == 0) break;
    if (!WriteFile(file, bytes + offset, piece, &written, nullptr) || written == 0) break;
    offset += piece;
  }
  CloseHandle(file);
}
