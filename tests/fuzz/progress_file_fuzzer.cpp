// Fuzz target: a progress file of any bytes read as the game reads it.
#include "files/path_buffer.h"
#include "files/progress_record.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = fuzz::scratchFolder();
  static const std::u16string dataPath = fuzz::devicePathOf(folder / "Fuzz.pdb");
  fuzz::writeFile(folder / "Fuzz.sav", data, size);
  PathBuffer path;
  path.assign(dataPath.c_str());
  ProgressRecord record;
  record.load(path);
  return 0;
}
