// Test support: a memory drawing surface and a tile strip whose 42 frames are each one solid colour,
// so the frame drawn into any tile can be read back from the surface's pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/board.h"
#include "board/tile_frame_table.h"
#include "platform.h"
#include "platform/gdi/gdi_objects.h"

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

  TileTestCanvas() {
    device::Surface strip(TileWidth, TileHeight * TileFrameCount);
    for (int y = 0; y < strip.height; ++y)
      for (int x = 0; x < strip.width; ++x) strip.at(x, y) = frameColor(y / TileHeight);
    tileStrip_ = device::createBitmapFromSurface(std::move(strip));
    target_ = device::createBitmapFromSurface(device::Surface(Width, Height, Untouched));
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, target_);
  }
  ~TileTestCanvas() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(target_);
    DeleteObject(tileStrip_);
  }
  TileTestCanvas(const TileTestCanvas&) = delete;
  TileTestCanvas& operator=(const TileTestCanvas&) = delete;

  HDC surface() const { return dc_; }

  // Gives the board this canvas's strip and geometry.
  void attach(Board& board) const {
    board.tileStrip = tileStrip_;
    board.originX = OriginX;
    board.originY = OriginY;
    board.tileWidth = TileWidth;
    board.tileHeight = TileHeight;
  }

  // Paints the whole surface back to the untouched colour, to see what the next drawing touches.
  void wipe() const {
    device::Surface& pixels = *device::bitmapSurface(target_);
    for (device::Pixel& pixel : pixels.pixels) pixel = Untouched;
  }

  // The frame drawn into the tile of cell (x, y), NotDrawn when the tile is untouched, Mixed otherwise.
  int frameAt(int x, int y) const {
    const device::Surface& pixels = *device::bitmapSurface(target_);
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
    const device::Surface& pixels = *device::bitmapSurface(target_);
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

  HBITMAP tileStrip_ = nullptr;
  HBITMAP target_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};
