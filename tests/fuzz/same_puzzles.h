// Fuzz-target support for the puzzle tool's readers: whether two packs hold the same puzzles, entry
// by entry, as a pack read back after it was written must.
#pragma once

#include "tools/puzzles/text_form.h"

namespace fuzz {

inline bool samePuzzles(const puzzles::Pack& a, const puzzles::Pack& b) {
  if (a.puzzles.size() != b.puzzles.size()) return false;
  for (size_t i = 0; i < a.puzzles.size(); ++i)
    if (puzzles::toEntry(a.puzzles[i]) != puzzles::toEntry(b.puzzles[i])) return false;
  return true;
}

}  // namespace fuzz
