// Drawing one board cell: a plain copy of its frame from the tile strip onto the drawing surface.
#include "board/board.h"
#include "view/strip_drawing.h"
#include "view/tile_frame_table.h"

void Board::drawCell(HDC surface, int32_t x, int32_t y, CellFace face) const {
  // Bits 6-7 of a cell never change its picture.
  int32_t frame = face == CellFace::Blank ? 0 : tileFrameTable[cellAt(x, y).byte & 0x3F];
  const int32_t left = originX + x * tileWidth;
  const int32_t top = originY + y * tileHeight;
  if (tileSource != nullptr) {
    BitBlt(surface, left, top, tileWidth, tileHeight, tileSource, 0, frame * tileHeight, SRCCOPY);
    return;
  }
  copyFromBitmap(surface, left, top, tileWidth, tileHeight, tileStrip, 0, frame * tileHeight);
}
