// The 92-byte puzzle record that a data file holds and the board is filled from.
#pragma once

#include <cstdint>

// Byte 0 the mode, byte 1 the turn limit, then the 90 cell bytes row by row (row 0 first, columns
// 0..9 within a row). All bytes, so an entry can be read in place from any offset of a loaded file.
struct PuzzleEntry {
  static constexpr int Columns = 10;
  static constexpr int Rows = 9;

  uint8_t mode;
  uint8_t turnLimit;
  uint8_t cells[Columns * Rows];

  constexpr uint8_t cellByte(int x, int y) const { return cells[y * Columns + x]; }
};

static_assert(sizeof(PuzzleEntry) == 92 && alignof(PuzzleEntry) == 1, "entries are read in place from file bytes");
