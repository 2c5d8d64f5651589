// Tests of the transition's sweep patterns (the drawing order, repeats included, and the pauses), the
// pair table, and the panel's three-digit number fields.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "view/info_panel.h"
#include "view/sweep_patterns.h"

namespace {

std::vector<SweepCell> cellsOf(const SweepStep& step) { return step.cells; }

// In pattern 4 each cell is followed by its mirror through the board's centre, (9 - x, 8 - y): in
// step 1, (1, 0) brings (8, 8) and (0, 1) brings (9, 7).
TEST(SweepPatternsTest, TheDiagonalPatternsClampAndMirrorAsTheWorkedExamplesShow) {
  const std::vector<SweepStep> four = sweepSteps(4);
  ASSERT_EQ(four.size(), 10u);
  EXPECT_EQ(cellsOf(four[1]), (std::vector<SweepCell>{{1, 0}, {8, 8}, {0, 1}, {9, 7}}));
  ASSERT_EQ(four[9].cells.size(), 20u);
  // The last pair of step 9: (0, 9) clamped to (0, 8), then its mirror.
  EXPECT_EQ(four[9].cells[18], (SweepCell{0, 8}));
  EXPECT_EQ(four[9].cells[19], (SweepCell{9, 0}));

  const std::vector<SweepStep> six = sweepSteps(6);
  EXPECT_EQ(cellsOf(six[0]), (std::vector<SweepCell>{{9, 0}, {0, 8}}));
  // Step 1 draws both cells of step 0 again before adding (9, 1) and its mirror (0, 7). These
  // repeats belong to the pattern and must not be filtered out.
  EXPECT_EQ(cellsOf(six[1]), (std::vector<SweepCell>{{9, 0}, {0, 8}, {9, 1}, {0, 7}}));

  // Pattern 5 is pattern 4 from the diagonal outwards.
  const std::vector<SweepStep> five = sweepSteps(5);
  // Step 0 of pattern 5 is thus the 20-cell step 9 of pattern 4. The order of cells inside a step
  // stays the same; only the order of steps is reversed.
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(cellsOf(five[k]), cellsOf(four[9 - k]));
}

TEST(SweepPatternsTest, RowsAndColumnsRunInTheirDirections) {
  struct Case {
    int pattern;
    size_t step;
    SweepCell first;
    SweepCell last;
  };
  // Patterns 0 and 2 draw a row per step, downwards and upwards; 1 and 3 draw a column per step,
  // rightwards and leftwards. Inside a step the cells still run left to right or top to bottom.
  const std::vector<Case> cases = {
      {0, 0, {0, 0}, {9, 0}}, {0, 8, {0, 8}, {9, 8}}, {1, 0, {0, 0}, {0, 8}}, {1, 9, {9, 0}, {9, 8}},
      {2, 0, {0, 8}, {9, 8}}, {2, 8, {0, 0}, {9, 0}}, {3, 0, {9, 0}, {9, 8}}, {3, 9, {0, 0}, {0, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " step " + std::to_string(c.step));
    // The step is copied because the vector returned by sweepSteps ends with this statement. A
    // step that does not exist makes at() throw, which fails the test.
    const SweepStep step = sweepSteps(c.pattern).at(c.step);
    EXPECT_EQ(step.cells.front(), c.first);
    EXPECT_EQ(step.cells.back(), c.last);
  }
}

TEST(SweepPatternsTest, TheSpiralDrawsEachCellOnceAndEndsInTheMiddle) {
  const std::vector<SweepStep> spiral = sweepSteps(8);
  ASSERT_EQ(spiral.size(), 90u);
  EXPECT_EQ(spiral[0].cells[0], (SweepCell{0, 0}));
  EXPECT_EQ(spiral[9].cells[0], (SweepCell{9, 0}));
  // Steps 0 to 9 run along the top row, and step 10 turns down the right column.
  EXPECT_EQ(spiral[10].cells[0], (SweepCell{9, 1}));
  EXPECT_EQ(spiral[88].cells[0], (SweepCell{4, 4}));
  EXPECT_EQ(spiral[89].cells[0], (SweepCell{5, 4}));
  EXPECT_EQ(spiral[88].pauseMs, SweepStepPauseMs);
  EXPECT_EQ(spiral[89].pauseMs, 0u);  // no pause after the last cell
}

TEST(SweepPatternsTest, EveryPatternCoversTheBoardWithItsPauses) {
  struct Case {
    int pattern;
    size_t draws;
    uint32_t pausesMs;
  };
  // Patterns 4 to 6 draw 110 cells, for pattern 4 as 2 + 4 + ... + 20, so 20 draws are repeats.
  // The pauses come to 20 ms a step: 9 rows give 180 and 10 columns 200. The spiral skips its last
  // pause, so 89 steps give 1780.
  const std::vector<Case> cases = {{0, 90, 180},  {1, 90, 200},  {2, 90, 180},  {3, 90, 200},
                                   {4, 110, 200}, {5, 110, 200}, {6, 110, 200}, {8, 90, 1780}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pattern " + std::to_string(c.pattern));
    // The set drops repeats and the draws counter keeps them, so together they check full coverage
    // and the number of redraws.
    std::set<std::pair<int, int>> covered;
    size_t draws = 0;
    uint32_t pauses = 0;
    for (const SweepStep& step : sweepSteps(c.pattern)) {
      for (const SweepCell& cell : step.cells) {
        EXPECT_TRUE(cell.x >= 0 && cell.x <= 9 && cell.y >= 0 && cell.y <= 8);
        covered.insert({cell.x, cell.y});
      }
      draws += step.cells.size();
      pauses += step.pauseMs;
    }
    EXPECT_EQ(covered.size(), 90u);
    EXPECT_EQ(draws, c.draws);
    EXPECT_EQ(pauses, c.pausesMs);
  }
  // Pattern 7 has no steps, which is why the cases above leave it out.
  EXPECT_TRUE(sweepSteps(7).empty());
}

TEST(SweepPatternsTest, ThePairTableRunsFromTheShortestToTheLongestTransition) {
  // A transition lasts as long as the pauses of its two sweeps plus the one between them. The
  // shortest is 180 + 150 + 180 = 510 ms, the longest two spirals, 1780 + 150 + 1780 = 3710 ms.
  const auto duration = [](const TransitionPair& pair) {
    uint32_t total = BetweenSweepsPauseMs;
    for (int pattern : {int{pair.out}, int{pair.in}})
      for (const SweepStep& step : sweepSteps(pattern)) total += step.pauseMs;
    return total;
  };
  EXPECT_EQ(duration(transitionPairs[0]), 510u);
  EXPECT_EQ(duration(transitionPairs[15]), 3710u);
  // Entries 1 and 7 hold the same pair, so a pair does not tell which index it came from.
  EXPECT_EQ(transitionPairs[1].out, transitionPairs[7].out);
  EXPECT_EQ(transitionPairs[1].in, transitionPairs[7].in);
}

TEST(InfoPanelTest, NumbersShowTheirThreeLowestDigitsWithLeadingZeros) {
  struct Case {
    uint32_t value;
    std::string shown;
  };
  const std::vector<Case> cases = {{0, "000"},    {7, "007"},    {42, "042"},         {255, "255"},
                                   {1000, "000"}, {1234, "234"}, {4294967295u, "295"}};
  for (const Case& c : cases) {
    const std::array<char, 3> text = formatThreeDigits(c.value);
    // The array holds three characters and no closing zero, so the string is built from its two
    // ends.
    EXPECT_EQ(std::string(text.begin(), text.end()), c.shown) << c.value;
  }
}

}  // namespace
