// Fuzz target: the puzzle tool's data-file reader. The puzzles of a file it reads are written again
// and must read back the same.
#include <cstdlib>
#include <vector>

#include "fuzz/same_puzzles.h"
#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  puzzles::PdbInfo info;
  std::string error;
  puzzles::readPdbInfo(bytes, info, error);
  puzzles::Pack pack;
  if (!puzzles::readPdb(bytes, pack, error)) return 0;
  puzzles::formatPackText(pack);
  puzzles::Pack again;
  if (!puzzles::readPdb(puzzles::writePdb(pack), again, error) || !fuzz::samePuzzles(again, pack)) std::abort();
  return 0;
}
