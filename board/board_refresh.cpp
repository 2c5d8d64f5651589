// The board refresh: recompute power, then draw the cells that changed, every cell, or the transition.
#include <cstring>

#include "board/board.h"

void Board::refresh(HDC surface, RefreshMode kind) {
  Cell snapshot[CellCount];
  std::memcpy(snapshot, cells, sizeof snapshot);
  recomputePower();
  if (kind == RefreshMode::Transition && transition != nullptr) {
    transition(*this, surface);
    return;
  }
  // Without an animation to play, a transition shows the new puzzle at once.
  for (int32_t y = 0; y < Rows; ++y) {
    for (int32_t x = 0; x < Columns; ++x) {
      int32_t index = x * Rows + y;
      const bool isDrawn = kind != RefreshMode::ChangedCells || cells[index] != snapshot[index];
      if (isDrawn) drawCell(surface, x, y, CellFace::Contents);
    }
  }
}

void Board::drawCellAtIndex(HDC surface, int32_t index) const {
  if (index < 0) return;
  drawCell(surface, index / Rows, index % Rows, CellFace::Contents);
}
