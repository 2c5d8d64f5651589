// The puzzle's rules on the board: the connection test, the spread of power from the servers, the
// solved test and the quarter turn of a tile.
#include "board/board.h"

namespace {

// The connector a step leaves through, and the one it must meet on the neighbour.
struct Link {
  uint8_t leaving;
  uint8_t entering;
};

// Up, right, down and left are the only steps that can connect.
bool linkFor(int64_t dx, int64_t dy, Link& link) {
  if (dx == 0 && dy == -1) link = {Cell::Up, Cell::Down};
  else if (dx == 1 && dy == 0) link = {Cell::Right, Cell::Left};
  else if (dx == 0 && dy == 1) link = {Cell::Down, Cell::Up};
  else if (dx == -1 && dy == 0) link = {Cell::Left, Cell::Right};
  else return false;
  return true;
}

}  // namespace

bool Board::connects(int64_t x, int64_t y, int64_t dx, int64_t dy) const {
  Link link;
  if (!linkFor(dx, dy, link)) return false;
  Cell neighbour = cellAtWide(x + dx, y + dy);
  // Powered pieces and both halves of a server are never entered, which is what ends the fill.
  if (neighbour.state() != Cell::Unpowered) return false;
  return cellAtWide(x, y).has(link.leaving) && neighbour.has(link.entering);
}

void Board::floodPower(int64_t x, int64_t y) {
  // The left step is a loop, not a call, so a long cable along a row cannot deepen the recursion.
  // Every nested call powers the unpowered cell it enters at once, so no cell is entered twice and the
  // nesting stays below the 90 cells of the board.
  for (;;) {
    Cell cell = cellAtWide(x, y);
    if (cell.state() == Cell::Unpowered) setCellAtWide(x, y, cell.withState(Cell::Powered));
    if (connects(x, y, 0, -1)) floodPower(x, y - 1);
    if (connects(x, y, 1, 0)) floodPower(x + 1, y);
    if (connects(x, y, 0, 1)) floodPower(x, y + 1);
    if (!connects(x, y, -1, 0)) return;
    x -= 1;
  }
}

void Board::recomputePower() {
  for (Cell& cell : cells) {
    if (cell.state() == Cell::Powered) cell = cell.withState(Cell::Unpowered);
  }
  // The top half sends power only upwards (its one possible connector); the bottom half sends it
  // right, down and left, since its Up connector meets the top half, which is never entered.
  for (int32_t y = 0; y < Rows; ++y) {
    for (int32_t x = 0; x < Columns; ++x) {
      if (cellAt(x, y).state() != Cell::ServerTop) continue;
      floodPower(x, y);
      floodPower(x, int64_t{y} + 1);
    }
  }
}

bool Board::isSolved() const {
  // Only computers count; the states are those of the last recomputation.
  for (int32_t y = 0; y < Rows; ++y) {
    for (int32_t x = 0; x < Columns; ++x) {
      Cell cell = cellAt(x, y);
      if (cell.isComputer() && cell.state() != Cell::Powered) return false;
    }
  }
  return true;
}

bool Board::rotate(HDC surface, int32_t x, int32_t y) {
  Cell cell = cellAt(x, y);
  if (cell.isEmpty()) return false;
  if (cell.isPiece()) {
    setCellAt(x, y, cell.rotated());
  } else {
    // A server turns as one: the bottom half holds the connectors and the top half follows its Up bit.
    int64_t topY = cell.state() == Cell::ServerTop ? y : int64_t{y} - 1;
    int64_t bottomY = topY + 1;
    setCellAtWide(x, bottomY, cellAtWide(x, bottomY).rotated());
    Cell top = cellAtWide(x, topY);
    setCellAtWide(x, topY, top.withConnectors(cellAtWide(x, bottomY).connectors() & Cell::Up));
    int64_t otherY = topY == y ? bottomY : topY;
    drawCellAtIndex(surface, indexOf(x, otherY));
  }
  drawCellAtIndex(surface, indexOf(x, y));
  refresh(surface, RefreshMode::ChangedCells);
  return true;
}
