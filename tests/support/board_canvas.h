// Test and benchmark support: a board drawn on a memory surface, with a tile strip and the geometry
// that places its tiles there, as the screen layout gives them to the game's board.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "platform.h"
#include "support/memory_surface.h"

// Where the board's tile (0, 0) lies on the surface and how large a tile is.
struct BoardPlacement {
  int32_t originX;
  int32_t originY;
  int32_t tileWidth;
  int32_t tileHeight;
};

// Owns the target bitmap (selected into its memory context) and the tile strip.
class BoardCanvas {
 public:
  BoardCanvas(HBITMAP target, HBITMAP tileStrip, BoardPlacement placement)
      : target_(target), tileStrip_(tileStrip), placement_(placement) {}
  ~BoardCanvas() { DeleteObject(tileStrip_); }
  BoardCanvas(const BoardCanvas&) = delete;
  BoardCanvas& operator=(const BoardCanvas&) = delete;

  HDC surface() const { return target_.dc(); }
  HBITMAP target() const { return target_.bitmap(); }

  // Gives the board this canvas's strip and geometry.
  void attach(Board& board) const {
    board.tileStrip = tileStrip_;
    board.originX = placement_.originX;
    board.originY = placement_.originY;
    board.tileWidth = placement_.tileWidth;
    board.tileHeight = placement_.tileHeight;
  }

 private:
  MemorySurface target_;
  HBITMAP tileStrip_;
  BoardPlacement placement_;
};
