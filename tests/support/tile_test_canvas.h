// Test support: a board canvas whose tile strip has each of its frames in one solid colour, so the
// frame drawn into any tile can be read back from the surface's pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "board/tile_frame_table.h"
#include "platform.h"
#include "platform/gdi/gdi_objects.h"
#include "support/board_canvas.h"

class TileTestCanvas {
 public:
  static constexpr device::Pixel Untouched = 0x00FF00FF;
  static constexpr int TileWidth = 4;
  static constexpr int TileHeight = 3;
  static constexpr int OriginX = 5;
  static constexpr int OriginY = 2;
  static constexpr int NotDrawn = -1;
  static constexpr int Mixed = -2;

  static device::Pixel frameColor(int frame) { return 0x00100000u + static_cast<device::Pixel>(frame) * 0x000305u; }

  TileTestCanvas()
      : canvas_(device::createBitmapFromSurface(device::Surface(Width, Height, Untouched)), colouredStrip(),
                BoardPlacement{OriginX, OriginY, TileWidth, TileHeight}) {}

  HDC surface() const { return canvas_.surface(); }

  // Gives the board this canvas's strip and geometry.
  void attach(Board& board) const { canvas_.attach(board); }

  // Paints the whole surface back to the untouched colour, to see what the next drawing touches.
  void wipe() const {
    device::Surface& pixels = *device::bitmapSurface(canvas_.target());
    for (device::Pixel& pixel : pixels.pixels) pixel = Untouched;
  }

  // The frame drawn into the tile of cell (x, y), NotDrawn when the tile is untouched, Mixed otherwise.
  int frameAt(int x, int y) const {
    const device::Surface& pixels = *device::bitmapSurface(canvas_.target());
    device::Pixel first = pixels.at(OriginX + x * TileWidth, OriginY + y * TileHeight);
    for (int j = 0; j < TileHeight; ++j)
      for (int i = 0; i < TileWidth; ++i)
        if (pixels.at(OriginX + x * TileWidth + i, OriginY + y * TileHeight + j) != first) return Mixed;
    if (first == Untouched) return NotDrawn;
    for (int frame = 0; frame < TileFrameCount; ++frame)
      if (frameColor(frame) == first) return frame;
    return Mixed;
  }

  // True when no pixel outside the board's tiles has been drawn.
  bool marginsUntouched() const {
    const device::Surface& pixels = *device::bitmapSurface(canvas_.target());
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x) {
        bool onBoard = x >= OriginX && x < OriginX + 10 * TileWidth && y >= OriginY && y < OriginY + 9 * TileHeight;
        if (!onBoard && pixels.at(x, y) != Untouched) return false;
      }
    }
    return true;
  }

 private:
  static constexpr int Width = OriginX + 10 * TileWidth + 3;
  static constexpr int Height = OriginY + 9 * TileHeight + 3;

  static HBITMAP colouredStrip() {
    device::Surface strip(TileWidth, TileHeight * TileFrameCount);
    for (int y = 0; y < strip.height; ++y)
      for (int x = 0; x < strip.width; ++x) strip.at(x, y) = frameColor(y / TileHeight);
    return device::createBitmapFromSurface(std::move(strip));
  }

  BoardCanvas canvas_;
};
