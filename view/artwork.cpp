// Loading the artwork of the chosen screen layout: bitmaps, digit metrics, background brush and the
// board's tile geometry.
#include "view/artwork.h"

#include "board/strip_drawing.h"
#include "board/tile_frame_table.h"
#include "view/transition.h"

namespace {

// Turns a screen layout's resource ids and digit widths into GDI objects and drawing metrics.
// giveBoardItsTiles stores the strip and its context in the board, which holds them until
// takeTilesFromBoard deletes them.
constexpr UINT backgroundPatternId = 101;

}  // namespace

HBITMAP loadArtworkBitmap(HINSTANCE module, int32_t id) {
  return id != 0 ? SHLoadImageResource(module, static_cast<UINT>(id)) : nullptr;
}

HBRUSH loadBackgroundBrush(HINSTANCE module) {
  HBITMAP pattern = loadArtworkBitmap(module, backgroundPatternId);
  HBRUSH brush = CreatePatternBrush(pattern);
  DeleteObject(pattern);
  return brush;
}

void measureDigits(const ScreenLayout& layout, int32_t widths[10], int32_t offsets[10]) {
  int32_t offset = 0;
  for (int i = 0; i < 10; ++i) {
    widths[i] = layout.digitWidths[i];
    // The offset is the sum of the widths before it: 8, 7, 8 give 0, 8, 15.
    offsets[i] = offset;
    offset += widths[i];
  }
}

void giveBoardItsTiles(Board& board, HINSTANCE module, const ScreenLayout& layout) {
  board.tileStrip = loadArtworkBitmap(module, layout.tileStripId);
  board.originX = layout.boardOriginX;
  board.originY = layout.boardOriginY;
  board.tileSource = board.tileStrip ? CreateCompatibleDC(nullptr) : nullptr;
  // Without a usable context tileSource stays null, and Board::drawCell copies from the strip
  // bitmap instead.
  if (board.tileSource && !SelectObject(board.tileSource, board.tileStrip)) {
    DeleteDC(board.tileSource);
    board.tileSource = nullptr;
  }
  const SIZE strip = bitmapSize(board.tileStrip);
  board.tileWidth = strip.cx;
  // The frames are stacked vertically, so one tile takes an equal share of the strip's height.
  board.tileHeight = strip.cy / TileFrameCount;
  board.transition = &playTransition;
}

void takeTilesFromBoard(Board& board) {
  // GDI does not delete a bitmap while a context has it selected.
  if (board.tileSource) DeleteDC(board.tileSource);
  board.tileSource = nullptr;
  DeleteObject(board.tileStrip);
  board.tileStrip = nullptr;
}
