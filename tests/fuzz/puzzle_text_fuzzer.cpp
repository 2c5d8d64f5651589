// Fuzz target: the puzzle tool's text form and recipe reader. A text that reads without `generate`
// lines is built into a pack, written out again and must read back as the same pack.
#include <cstdlib>
#include <string>

#include "fuzz/same_puzzles.h"
#include "tools/puzzles/text_form.h"

namespace {

bool hasGeneratedItems(const puzzles::PackSource& source) {
  for (const puzzles::SourceItem& item : source.items)
    if (item.isGenerated) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  puzzles::PackSource source;
  std::string error;
  if (!puzzles::parsePackText(text, source, error) || hasGeneratedItems(source)) return 0;
  puzzles::Pack pack;
  if (!puzzles::buildPack(source, pack, error)) return 0;
  puzzles::PackSource again;
  puzzles::Pack rebuilt;
  if (!puzzles::parsePackText(puzzles::formatPackText(pack), again, error) || !puzzles::buildPack(again, rebuilt, error))
    std::abort();
  if (!(rebuilt.header == pack.header) || !fuzz::samePuzzles(rebuilt, pack)) std::abort();
  return 0;
}
