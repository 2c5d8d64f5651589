// Redrawing only the board cells whose picture changed since the bitmap was last drawn.
#include "view/board_picture.h"

namespace {

// Bits 6-7 of a cell never change its picture.
constexpr uint8_t pictureBits = Cell::StateMask | Cell::ConnectorMask;

bool isAt(int32_t x, int32_t y, uint32_t cursorX, uint32_t cursorY) {
  return static_cast<uint32_t>(x) == cursorX && static_cast<uint32_t>(y) == cursorY;
}

}  // namespace

void BoardPicture::update(HDC surface, const Board& board, uint32_t newCursorX, uint32_t newCursorY) {
  for (int32_t y = 0; y < Board::Rows; ++y) {
    for (int32_t x = 0; x < Board::Columns; ++x) {
      const uint8_t frame = board.cellAt(x, y).byte & pictureBits;
      uint8_t& drawn = frames[x * Board::Rows + y];
      const bool isUnderCursor = isAt(x, y, cursorX, cursorY) || isAt(x, y, newCursorX, newCursorY);
      const bool isStale = !isValid || drawn != frame || isUnderCursor;
      if (!isStale) continue;
      board.drawCell(surface, x, y, CellFace::Contents);
      drawn = frame;
    }
  }
  cursorX = newCursorX;
  cursorY = newCursorY;
  isValid = true;
}
