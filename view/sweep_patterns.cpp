// The sweep patterns of the transition animation and the table of pattern pairs.
#include "view/sweep_patterns.h"

#include <algorithm>

namespace {

constexpr int32_t lastColumn = 9;
constexpr int32_t lastRow = 8;

}  // namespace

// Pairs 1 and 7 are the same, so (2, 2) comes up twice as often as the others.
const TransitionPair transitionPairs[TransitionPairCount] = {
    {0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}, {1, 3}, {3, 3}, {2, 2},
    {3, 1}, {4, 5}, {4, 6}, {5, 4}, {6, 4}, {5, 8}, {8, 1}, {8, 8},
};

namespace {

SweepStep row(int32_t y) {
  SweepStep step{{}, SweepStepPauseMs};
  for (int32_t x = 0; x <= lastColumn; ++x) step.cells.push_back({x, y});
  return step;
}

SweepStep column(int32_t x) {
  SweepStep step{{}, SweepStepPauseMs};
  for (int32_t y = 0; y <= lastRow; ++y) step.cells.push_back({x, y});
  return step;
}

// A cell clamped to the board's last column and row, then the same cell mirrored about the centre.
void addWithMirror(SweepStep& step, int32_t x, int32_t y) {
  const SweepCell cell{std::min(x, lastColumn), std::min(y, lastRow)};
  step.cells.push_back(cell);
  step.cells.push_back({lastColumn - cell.x, lastRow - cell.y});
}

// Patterns 4 and 5: the anti-diagonal i, from its top end downwards.
SweepStep antiDiagonal(int32_t i) {
  SweepStep step{{}, SweepStepPauseMs};
  for (int32_t j = 0; j <= i; ++j) addWithMirror(step, i - j, j);
  return step;
}

// Pattern 6: a front from the top-right corner, k + 1 cells long.
SweepStep diagonalFromTopRight(int32_t k) {
  SweepStep step{{}, SweepStepPauseMs};
  for (int32_t j = 0; j <= k; ++j) addWithMirror(step, 10 - k + j, j);
  return step;
}

// Pattern 8: a clockwise spiral from the top-left corner inwards, one cell per step; the last cell
// has no pause after it.
std::vector<SweepStep> spiral() {
  std::vector<SweepStep> steps;
  int32_t top = 0, bottom = lastRow, left = 0, right = lastColumn;
  int32_t x = 0, y = 0, dx = 1, dy = 0;
  while (top <= bottom) {
    steps.push_back({{{x, y}}, SweepStepPauseMs});
    x += dx;
    y += dy;
    if (dx == 1 && x == right) {
      ++top, dx = 0, dy = 1;
    } else if (dx == -1 && x == left) {
      --bottom, dx = 0, dy = -1;
    } else if (dy == -1 && y == top) {
      ++left, dx = 1, dy = 0;
    } else if (dy == 1 && y == bottom) {
      --right, dx = -1, dy = 0;
    }
    if (left > right) break;
  }
  steps.push_back({{{x, y}}, 0});
  return steps;
}

}  // namespace

std::vector<SweepStep> sweepSteps(int pattern) {
  std::vector<SweepStep> steps;
  switch (pattern) {
    case 0:
      for (int32_t k = 0; k <= lastRow; ++k) steps.push_back(row(k));
      break;
    case 1:
      for (int32_t k = 0; k <= lastColumn; ++k) steps.push_back(column(k));
      break;
    case 2:
      for (int32_t k = 0; k <= lastRow; ++k) steps.push_back(row(lastRow - k));
      break;
    case 3:
      for (int32_t k = 0; k <= lastColumn; ++k) steps.push_back(column(lastColumn - k));
      break;
    case 4:
      for (int32_t k = 0; k <= 9; ++k) steps.push_back(antiDiagonal(k));
      break;
    case 5:
      for (int32_t k = 0; k <= 9; ++k) steps.push_back(antiDiagonal(9 - k));
      break;
    case 6:
      for (int32_t k = 0; k <= 9; ++k) steps.push_back(diagonalFromTopRight(k));
      break;
    case 8:
      steps = spiral();
      break;
  }
  return steps;
}
