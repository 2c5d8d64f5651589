// The settings file beside the program (its name with ".cfg"): the data file in use at the end of the
// last run, and the choice of the data file at start-up.
//
// Layout, little-endian: a 4-byte tag (256), three reserved 16-bit fields (0), one byte n, then n
// UTF-16 units: the path and its terminator.
#include "shell/resource_ids.h"
#include "files/program_paths.h"
#include "play/game_window.h"

namespace {

constexpr uint32_t settingsTag = 256;
constexpr uint32_t maxStoredUnits = 255;  // what the one-byte count can describe

PathBuffer settingsPath() {
  PathBuffer path = programPath();
  return path.changeExtension(u".cfg");
}

bool readExactly(HANDLE file, void* buffer, DWORD size, DWORD& got) {
  got = 0;
  return ReadFile(file, buffer, size, &got, nullptr) && got > 0;
}

// Reads the stored path. A path is taken only when all n units arrived and the last is its
// terminator, with no other 0 before it: a cut-short or malformed path is never used.
bool readStoredPath(HANDLE file, PathBuffer& stored) {
  uint8_t header[11];
  DWORD got = 0;
  // The tag and the reserved fields are read and not interpreted.
  if (!readExactly(file, header, 4, got) || got != 4) return false;
  for (int field = 0; field < 3; ++field) {
    if (!readExactly(file, header + 4 + 2 * field, 2, got) || got != 2) return false;
  }
  if (!readExactly(file, header + 10, 1, got)) return false;
  const uint32_t units = header[10];
  if (units == 0 || units > static_cast<uint32_t>(PathBuffer::Capacity)) return false;
  uint8_t bytes[2 * maxStoredUnits];
  if (!readExactly(file, bytes, 2 * units, got) || got != 2 * units) return false;
  char16_t text[maxStoredUnits];
  for (uint32_t i = 0; i < units; ++i) text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  for (uint32_t i = 0; i + 1 < units; ++i) {
    if (text[i] == 0) return false;
  }
  if (text[units - 1] != 0) return false;
  stored.assign(text);
  return true;
}

// With no settings file dataPath stays empty; with one, it names the stored path, or the program's
// own path with ".pdb" when the stored path is cut short or malformed.
void readSettings(PathBuffer& dataPath) {
  HANDLE file = CreateFileW(settingsPath().chars, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  dataPath = programPath();
  dataPath.changeExtension(u".pdb");
  PathBuffer stored;
  if (readStoredPath(file, stored)) dataPath = stored;
  CloseHandle(file);
}

void putLittleEndian(uint8_t* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void GameWindow::loadStartupGameFile() {
  readSettings(dataPath);
  bool isLoaded = gameFile.load(dataPath.chars) || switchGameFile(firstCatalogueCommand, true);
  if (!isLoaded || !gameFile.isValid()) {
    showMessage(noDataFileText, MB_OK);
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return;
  }
  onDataFileLoaded();
}

void GameWindow::saveSettings() {
  HANDLE file = CreateFileW(settingsPath().chars, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // A path too long for the one-byte count is stored as no path at all, so the next run falls back
  // to the program's own path and the catalogue instead of reading a path without its end.
  const uint32_t units = static_cast<uint32_t>(dataPath.length) + 1;
  const uint32_t storedUnits = units <= maxStoredUnits ? units : 0;
  uint8_t bytes[11 + 2 * maxStoredUnits] = {};
  putLittleEndian(bytes, settingsTag, 4);
  bytes[10] = static_cast<uint8_t>(storedUnits);
  for (uint32_t i = 0; i < storedUnits; ++i) putLittleEndian(bytes + 11 + 2 * i, dataPath.chars[i], 2);
  // Written in pieces, stopping at the first that fails.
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
