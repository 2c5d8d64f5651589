// What the paint draws around and over the board's cells: the background outside the board, and the
// cursor's outline on a tile.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "platform.h"

// Fills the client area except the rectangle that the board's cells cover (all of it when the board
// has no tile strip to cover it with): the background is filled once, not again under the board.
void fillAroundBoard(HDC surface, const RECT& client, const Board& board, HBRUSH brush);
// The cursor's white outline on tile (x, y): one pixel in from the tile's left and top edges, two
// from its right and bottom edges.
void drawCursorFrame(HDC surface, const Board& board, uint32_t x, uint32_t y);
