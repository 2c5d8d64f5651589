// Fuzz target: a settings file of any bytes read as the game reads it. A path it takes must be whole:
// terminated and within the path buffer.
#include <cstdlib>

#include "files/path_buffer.h"
#include "files/settings_record.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = fuzz::scratchFolder() / "cablora.cfg";
  static const std::u16string settingsPath = fuzz::devicePathOf(file);
  fuzz::writeFile(file, data, size);
  PathBuffer path;
  path.assign(settingsPath.c_str());
  SettingsRecord record;
  record.load(path);
  const PathBuffer& stored = record.storedPath;
  if (stored.length < 0 || stored.length > PathBuffer::MaxLength || stored.chars[stored.length] != 0) std::abort();
  return 0;
}
