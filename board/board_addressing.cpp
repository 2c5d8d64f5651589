// Addressing of the board's cells in standard and wrap-around mode, and filling the board from a
// puzzle entry.
#include "board/board.h"

namespace {

// The non-negative remainder (floor modulo), exact for every 64-bit value.
int64_t floorMod(int64_t value, int64_t modulus) {
  int64_t remainder = value % modulus;
  return remainder < 0 ? remainder + modulus : remainder;
}

}  // namespace

int32_t Board::indexOf(int64_t x, int64_t y) const {
  bool onBoard = x >= 0 && x < Columns && y >= 0 && y < Rows;
  if (!onBoard) {
    if (!isWrapAround()) return -1;
    x = floorMod(x, Columns);
    y = floorMod(y, Rows);
  }
  return static_cast<int32_t>(x * Rows + y);
}

Cell Board::cellAtWide(int64_t x, int64_t y) const {
  int32_t index = indexOf(x, y);
  return index < 0 ? Cell{} : cells[index];
}

void Board::setCellAtWide(int64_t x, int64_t y, Cell cell) {
  int32_t index = indexOf(x, y);
  if (index >= 0) cells[index] = cell;
}

Cell Board::cellAt(int32_t x, int32_t y) const { return cellAtWide(x, y); }

void Board::setCellAt(int32_t x, int32_t y, Cell cell) { setCellAtWide(x, y, cell); }

void Board::loadEntry(const PuzzleEntry& entry) {
  // The mode goes first, so the server copy below is addressed by the new puzzle's rule.
  mode = entry.mode;
  turnLimit = entry.turnLimit;
  for (int32_t y = 0; y < Rows; ++y) {
    for (int32_t x = 0; x < Columns; ++x) {
      Cell cell{entry.cellByte(x, y)};
      setCellAt(x, y, cell);
      // The bottom half of a server holds its connectors; the top half above it carries only the Up
      // bit. Rows arrive top first, so the top half is already stored and is corrected here.
      if (cell.state() == Cell::ServerBottom) {
        Cell top = cellAt(x, y - 1);
        setCellAt(x, y - 1, top.withConnectors(cell.connectors() & Cell::Up));
      }
    }
  }
}
