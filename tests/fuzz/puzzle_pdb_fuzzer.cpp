// Fuzz target: the puzzle tool's data-file reader. The puzzles of a file it reads are written again
// and must read back the same.
#include <cstdlib>
#include <vector>

#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

namespace {

bool samePuzzles(const puzzles::Pack& a, const puzzles::Pack& b) {
  if (a.puzzles.size() != b.puzzles.size()) return false;
  for (size_t i = 0; i < a.puzzles.size(); ++i)
    if (puzzles::toEntry(a.puzzles[i]) != puzzles::toEntry(b.puzzles[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  puzzles::PdbInfo info;
  std::string error;
  puzzles::readPdbInfo(bytes, info, error);
  puzzles::Pack pack;
  if (!puzzles::readPdb(bytes, pack, error)) return 0;
  puzzles::formatPackText(pack);
  puzzles::Pack again;
  if (!puzzles::readPdb(puzzles::writePdb(pack), again, error) || !samePuzzles(again, pack)) std::abort();
  return 0;
}
