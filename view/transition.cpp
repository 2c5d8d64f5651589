// The transition that reveals a newly started puzzle, played by a refresh in Transition mode.
#include "board/board.h"

void Board::playTransition(HDC surface) const {
  // FIXME: the out- and in-sweep patterns, their pairs and the pauses between steps are not built
  // yet; until they are, the new puzzle simply appears, every cell drawn row by row.
  for (int32_t y = 0; y < Rows; ++y) {
    for (int32_t x = 0; x < Columns; ++x) drawCell(surface, x, y, CellFace::Contents);
  }
}
