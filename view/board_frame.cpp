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

// Fills a piece of the background, less the band that the later drawing covers anyway.
void fillPiece(HDC surface, const RECT& piece, const RECT& drawnOver, HBRUSH brush) {
  const RECT area = withoutBand(piece, drawnOver);
  if (area.left < area.right && area.top < area.bottom) FillRect(surface, &area, brush);
}

}  // namespace

RECT withoutBand(RECT piece, const RECT& cover) {
  // The cover spans the full width, so it can only shorten the piece from above or below. A piece
  // from 0 to 320 under a cover from 216 to 320 ends at 216; a cover strictly in the middle would
  // leave two parts, so the piece stays whole.
  if (cover.left <= piece.left && cover.right >= piece.right) {
    if (cover.top <= piece.top && cover.bottom > piece.top)
      piece.top = cover.bottom < piece.bottom ? cover.bottom : piece.bottom;
    else if (cover.bottom >= piece.bottom && cover.top < piece.bottom)
      piece.bottom = cover.top > piece.top ? cover.top : piece.top;
  } else if (cover.top <= piece.top && cover.bottom >= piece.bottom) {
    // The same for a cover that spans the full height: it moves the left or the right side, never
    // past the opposite one.
    if (cover.left <= piece.left && cover.right > piece.left)
      piece.left = cover.right < piece.right ? cover.right : piece.right;
    else if (cover.right >= piece.right && cover.left < piece.right)
      piece.right = cover.left > piece.left ? cover.left : piece.left;
  }
  return piece;
}

void fillAroundBoard(HDC surface, const RECT& client, const Board& board, const RECT& drawnOver, HBRUSH brush) {
  const RECT area = boardArea(board);
  // With no board rectangle to leave out, the whole client area is one piece.
  if (area.left >= area.right || area.top >= area.bottom) {
    fillPiece(surface, client, drawnOver, brush);
    return;
  }
  // Clipped to the client area, so the pieces beside the board do not run past its top or bottom.
  const LONG top = area.top > client.top ? area.top : client.top;
  const LONG bottom = area.bottom < client.bottom ? area.bottom : client.bottom;
  // The pieces above and below take the full width and the side pieces only the rows between, so
  // no two overlap. A board origin of -2 makes the left piece run from 0 to -2, which fillPiece
  // skips as empty.
  fillPiece(surface, RECT{client.left, client.top, client.right, top}, drawnOver, brush);
  fillPiece(surface, RECT{client.left, bottom, client.right, client.bottom}, drawnOver, brush);
  fillPiece(surface, RECT{client.left, top, area.left, bottom}, drawnOver, brush);
  fillPiece(surface, RECT{area.right, top, client.right, bottom}, drawnOver, brush);
}

void drawCursorFrame(HDC surface, const Board& board, uint32_t x, uint32_t y) {
  const int32_t left = board.originX + board.tileWidth * static_cast<int32_t>(x);
  const int32_t top = board.originY + board.tileHeight * static_cast<int32_t>(y);
  SelectObject(surface, GetStockObject(WHITE_PEN));
  // The hollow brush leaves the tile's picture visible inside the outline.
  SelectObject(surface, GetStockObject(HOLLOW_BRUSH));
  // Rectangle leaves out its right and bottom edges: on a 24-pixel tile the outline covers pixels
  // 1 to 21.
  Rectangle(surface, left + 1, top + 1, left + board.tileWidth - 2, top + board.tileHeight - 2);
}
