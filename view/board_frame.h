// What the paint draws around and over the board's cells: the background outside the board, and the
// cursor's outline on a tile.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "platform.h"

// Fills the client area except the rectangle that the board's cells cover (all of it when the board
// has no tile strip to cover it with): the background is filled once, not again under the board.
// Where `drawnOver` (what the paint draws next, such as the panel) takes a whole band off a side of a
// piece of the background, that band is left for it too.
void fillAroundBoard(HDC surface, const RECT& client, const Board& board, const RECT& drawnOver, HBRUSH brush);
// The piece less the cover where the cover takes a band off one of its sides, so that what is left is
// still a rectangle (possibly empty); the piece itself when the cover does not.
RECT withoutBand(RECT piece, const RECT& cover);
// The cursor's white outline on tile (x, y): one pixel in from the tile's left and top edges, two
// from its right and bottom edges.
void drawCursorFrame(HDC surface, const Board& board, uint32_t x, uint32_t y);
