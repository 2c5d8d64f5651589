// Drawing one board cell: a plain copy of its frame from the tile strip onto the drawing surface.
#include "board/board.h"
#include "board/strip_drawing.h"
#include "board/tile_frame_table.h"

void Board::drawCell(HDC surface, int32_t x, int32_t y, CellFace face) const {
  const int32_t frame = face == CellFace::Blank ? 0 : tileFrameOf(cellAt(x, y));
  const int32_t left = originX + x * tileWidth;
  const int32_t top = originY + y * tileHeight;
  if (tileSource != nullptr) {
    BitBlt(surface, left, top, tileWidth, tileHeight, tileSource, 0, frame * tileHeight, SRCCOPY);
    return;
  }
  // Without a kept context, one is made for this copy; nothing is drawn when the strip cannot be selected.
  BitmapSource(surface).copy(surface, left, top, tileWidth, tileHeight, tileStrip, 0, frame * tileHeight);
}
