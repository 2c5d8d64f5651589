// Loading the artwork of the chosen screen layout: bitmaps, digit metrics, background brush and the
// board's tile geometry.
#include "play/game_window.h"
#include "shell/program_module.h"
#include "view/strip_drawing.h"

namespace {

constexpr UINT backgroundPatternId = 101;
constexpr int tileFrameCount = 42;

HBITMAP loadGif(int32_t id) { return id != 0 ? SHLoadImageResource(resourceModule, static_cast<UINT>(id)) : nullptr; }

}  // namespace

void GameWindow::loadArtwork() {
  layout = chooseScreenLayout();
  modeIconBitmap = loadGif(layout->modeIconId);
  panelBitmap = loadGif(layout->panelId);
  digitsBitmap = loadGif(layout->digitsId);
  hotspotBitmap = loadGif(layout->hotspotId);

  int32_t offset = 0;
  for (int i = 0; i < 10; ++i) {
    digitWidth[i] = layout->digitWidths[i];
    digitOffset[i] = offset;
    offset += digitWidth[i];
  }

  // The brush keeps its own copy of the pattern, so the bitmap goes at once.
  HBITMAP pattern = loadGif(backgroundPatternId);
  backgroundBrush = CreatePatternBrush(pattern);
  DeleteObject(pattern);

  board.tileStrip = loadGif(layout->tileStripId);
  board.originX = layout->boardOriginX;
  board.originY = layout->boardOriginY;
  board.tileSource = board.tileStrip ? CreateCompatibleDC(nullptr) : nullptr;
  if (board.tileSource && !SelectObject(board.tileSource, board.tileStrip)) {
    DeleteDC(board.tileSource);
    board.tileSource = nullptr;
  }
  const SIZE strip = bitmapSize(board.tileStrip);
  board.tileWidth = strip.cx;
  board.tileHeight = strip.cy / tileFrameCount;
}
