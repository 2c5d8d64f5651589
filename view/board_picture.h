// What the kept off-screen bitmap holds of the board since the paint that drew it: each cell's
// picture and the cursor's place, so the next paint redraws only what differs.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "platform.h"

struct BoardPicture {
  bool isValid = false;                   // false: nothing of the board can be trusted
  uint8_t frames[Board::CellCount] = {};  // each cell's picture (its low six bits) as drawn
  uint32_t cursorX = 0;
  uint32_t cursorY = 0;

  // Draws on the surface, which holds this picture when it is valid, every cell whose picture
  // differs, and the cells under the old and the new cursor (the outline is drawn over them after).
  // Without a valid picture every cell is drawn. Power must be recomputed before.
  void update(HDC surface, const Board& board, uint32_t newCursorX, uint32_t newCursorY);
};
