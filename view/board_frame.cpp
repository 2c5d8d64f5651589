// The background around the board and the cursor's outline.
#include "view/board_frame.h"

namespace {

// The part of the client area that the board's cells cover, or an empty rectangle when there is no
// tile strip to draw them with.
RECT boardArea(const Board& board) {
  if (board.tileStrip == nullptr || board.tileWidth <= 0 || board.tileHeight <= 0) return RECT{0, 0, 0, 0};
  return RECT{board.originX, board.originY, board.originX + Board::Columns * board.tileWidth,
              board.originY + Board::Rows * board.tileHeight};
}

void fillIfNotEmpty(HDC surface, const RECT& area, HBRUSH brush) {
  if (area.left < area.right && area.top < area.bottom) FillRect(surface, &area, brush);
}

}  // namespace

void fillAroundBoard(HDC surface, const RECT& client, const Board& board, HBRUSH brush) {
  const RECT area = boardArea(board);
  if (area.left >= area.right || area.top >= area.bottom) {
    FillRect(surface, &client, brush);
    return;
  }
  const LONG top = area.top > client.top ? area.top : client.top;
  const LONG bottom = area.bottom < client.bottom ? area.bottom : client.bottom;
  fillIfNotEmpty(surface, RECT{client.left, client.top, client.right, top}, brush);
  fillIfNotEmpty(surface, RECT{client.left, bottom, client.right, client.bottom}, brush);
  fillIfNotEmpty(surface, RECT{client.left, top, area.left, bottom}, brush);
  fillIfNotEmpty(surface, RECT{area.right, top, client.right, bottom}, brush);
}

void drawCursorFrame(HDC surface, const Board& board, uint32_t x, uint32_t y) {
  const int32_t left = board.originX + board.tileWidth * static_cast<int32_t>(x);
  const int32_t top = board.originY + board.tileHeight * static_cast<int32_t>(y);
  SelectObject(surface, GetStockObject(WHITE_PEN));
  SelectObject(surface, GetStockObject(HOLLOW_BRUSH));
  Rectangle(surface, left + 1, top + 1, left + board.tileWidth - 2, top + board.tileHeight - 2);
}
