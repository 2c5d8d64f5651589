// Drawing one board cell: a plain copy of its frame from the tile strip onto the drawing surface.
#include "board/board.h"
#include "board/tile_frame_table.h"

namespace {

// Copies through a memory context made for the one copy; nothing is drawn when the strip cannot be
// selected, since the copy would then come from the context's own blank bitmap.
void copyThroughNewContext(HDC surface, int32_t x, int32_t y, int32_t width, int32_t height, HBITMAP strip,
                           int32_t sourceY) {
  HDC source = CreateCompatibleDC(surface);
  if (source == nullptr) return;
  HGDIOBJ previous = SelectObject(source, strip);
  if (previous != nullptr) {
    BitBlt(surface, x, y, width, height, source, 0, sourceY, SRCCOPY);
    SelectObject(source, previous);
  }
  DeleteDC(source);
}

}  // namespace

void Board::drawCell(HDC surface, int32_t x, int32_t y, CellFace face) const {
  const int32_t frame = face == CellFace::Blank ? 0 : tileFrameOf(cellAt(x, y));
  const int32_t left = originX + x * tileWidth;
  const int32_t top = originY + y * tileHeight;
  if (tileSource != nullptr) {
    BitBlt(surface, left, top, tileWidth, tileHeight, tileSource, 0, frame * tileHeight, SRCCOPY);
    return;
  }
  copyThroughNewContext(surface, left, top, tileWidth, tileHeight, tileStrip, frame * tileHeight);
}
