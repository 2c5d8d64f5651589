// The sweep patterns of the transition animation: which cells each step draws, in drawing order, and
// the sixteen (out, in) pattern pairs a puzzle start chooses among.
#pragma once

#include <cstdint>
#include <vector>

struct SweepCell {
  int32_t x;
  int32_t y;
  bool operator==(const SweepCell&) const = default;
};

// One step: a group of cells drawn one after another, followed by a pause of pauseMs.
struct SweepStep {
  std::vector<SweepCell> cells;
  uint32_t pauseMs;
};

struct TransitionPair {
  uint8_t out;
  uint8_t in;
};

inline constexpr int TransitionPairCount = 16;
extern const TransitionPair transitionPairs[TransitionPairCount];

// The pair (0..15) that the next transition plays; every puzzle start draws it at random.
extern int32_t transitionIndex;

inline constexpr uint32_t SweepStepPauseMs = 20;
inline constexpr uint32_t BetweenSweepsPauseMs = 150;

// The steps of pattern 0, 1, 2, 3, 4, 5, 6 or 8; empty for any other number. Cells may repeat: the
// diagonal patterns clamp to the board and draw the overlap of their two fronts twice.
std::vector<SweepStep> sweepSteps(int pattern);
