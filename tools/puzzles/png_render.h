// Renders a puzzle to a PNG picture with the game's own tile strip, for puzzle authors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/puzzle.h"

namespace puzzles {

// The frame of the 42-frame tile strip that shows a cell byte (bits 6-7 are not drawn).
int tileFrame(uint8_t cell);

// Draws the puzzle with power recomputed as the game would, into PNG bytes. `strip` is the GIF of
// 42 square frames stacked vertically. False with a message when the strip cannot be used.
bool renderPuzzlePng(const Puzzle& puzzle, const std::vector<uint8_t>& strip,
                     std::vector<uint8_t>& png, std::string& error);

}  // namespace puzzles
