// The transition that reveals a newly started puzzle: the board area fills with empty tiles in one
// sweep pattern, then, after a pause, the new puzzle's tiles appear in another.
#include "view/transition.h"

#include "view/sweep_patterns.h"

int32_t transitionIndex = 0;

namespace {

// Draws every cell of the pattern's steps in order, pausing after each step as the step says.
void sweep(const Board& board, HDC surface, int pattern, CellFace face) {
  for (const SweepStep& step : sweepSteps(pattern)) {
    for (const SweepCell& cell : step.cells) board.drawCell(surface, cell.x, cell.y, face);
    if (step.pauseMs != 0) Sleep(step.pauseMs);
  }
}

}  // namespace

void playTransition(const Board& board, HDC surface) {
  const TransitionPair pair = transitionPairs[transitionIndex & (TransitionPairCount - 1)];
  sweep(board, surface, pair.out, CellFace::Blank);
  Sleep(BetweenSweepsPauseMs);
  sweep(board, surface, pair.in, CellFace::Contents);
}
