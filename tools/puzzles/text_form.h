// The readable text form of a pack (also the form of recipes): container fields as `key value`
// lines, then one `puzzle` line and a grid of 9 rows of 10 cells per puzzle. Recipes add
// `generate` lines; README.md describes the whole format.
#pragma once

#include <string>
#include <vector>

#include "tools/puzzles/generator.h"
#include "tools/puzzles/pack.h"

namespace puzzles {

struct SourceItem {
  bool isGenerated = false;
  Puzzle puzzle;         // a puzzle written out in the text
  GenerateParams params; // or a `generate` line: `count` puzzles from seeds seed, seed + 1, ...
  int count = 0;
  int line = 0;
};

struct PackSource {
  PackHeader header;
  std::string output;  // a recipe's `output` file name, relative to the recipe
  std::vector<SourceItem> items;
};

bool parsePackText(const std::string& text, PackSource& source, std::string& error);

// Expands the `generate` lines; false with a message when one of them cannot be met.
bool buildPack(const PackSource& source, Pack& pack, std::string& error);

std::string formatPackText(const Pack& pack);
std::string formatGrid(const Puzzle& puzzle);  // 9 lines of 10 cells
std::string formatCell(uint8_t cell, uint8_t cellBelow);  // one grid token

}  // namespace puzzles
