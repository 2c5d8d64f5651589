// Test support: boards and puzzle entries written as a list of the cells that are not empty.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "board/board.h"

struct PlacedCell {
  int x;
  int y;
  uint8_t byte;
};

inline PuzzleEntry entryWith(uint8_t mode, std::initializer_list<PlacedCell> placed, uint8_t turnLimit = 0) {
  PuzzleEntry entry{};
  entry.mode = mode;
  entry.turnLimit = turnLimit;
  for (const PlacedCell& cell : placed) entry.cells[cell.y * PuzzleEntry::Columns + cell.x] = cell.byte;
  return entry;
}

// A board loaded from an entry, so servers get their top halves set as a puzzle start would.
inline Board boardWith(uint8_t mode, std::initializer_list<PlacedCell> placed) {
  Board board;
  board.loadEntry(entryWith(mode, placed));
  return board;
}

inline constexpr uint8_t StandardMode = 0;
inline constexpr uint8_t WrapMode = 1;
