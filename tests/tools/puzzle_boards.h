// Small hand-made boards for the puzzle tool's tests, written in the tool's own text form.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/puzzles/text_form.h"

namespace puzzles::testing {

// Nine rows of ten cells; rows not given are empty.
inline Puzzle board(const char* mode, int limit, std::initializer_list<std::pair<int, const char*>> rows) {
  std::string text = "puzzle 1 mode " + std::string(mode) + " limit " + std::to_string(limit) + "\n";
  for (int y = 0; y < kRows; ++y) {
    std::string row = ". . . . . . . . . .";
    for (const auto& [index, cells] : rows)
      if (index == y) row = cells;
    text += row + "\n";
  }
  PackSource source;
  std::string error;
  EXPECT_TRUE(parsePackText(text, source, error)) << error;
  return source.items.empty() ? Puzzle{} : source.items.front().puzzle;
}

}  // namespace puzzles::testing
