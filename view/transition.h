// The transition that reveals a newly started puzzle, played by the board's refresh in Transition mode.
#pragma once

#include "board/board.h"
#include "platform.h"

// Plays the out-sweep of empty tiles of the pair transitionIndex names, a pause, and the in-sweep of
// the board's cells, on the surface.
void playTransition(const Board& board, HDC surface);
