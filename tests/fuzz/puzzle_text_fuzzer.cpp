// Fuzz target: the puzzle tool's text form and recipe reader. A text that reads without `generate`
// lines is built into a pack, written out again and must read back as the same pack.
#include <cstdlib>
#include <string>

#include "tools/puzzles/text_form.h"

namespace {

bool hasGeneratedItems(const puzzles::PackSource& source) {
  for (const puzzles::SourceItem& item : source.items)
    if (item.isGenerated) return true;
  return false;
}

bool samePuzzles(const puzzles::Pack& a, const puzzles::Pack& b) {
  if (a.puzzles.size() != b.puzzles.size()) return false;
  for (size_t i = 0; i < a.puzzles.size(); ++i)
    if (puzzles::toEntry(a.puzzles[i]) != puzzles::toEntry(b.puzzles[i])) return false;
  return true;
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
  if (!(rebuilt.header == pack.header) || !samePuzzles(rebuilt, pack)) std::abort();
  return 0;
}
