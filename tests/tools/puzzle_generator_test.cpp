// Tests of the puzzle generator: the same seed gives the same bytes, every generated puzzle is
// fair, its network has no spare cable, and the game's own Board agrees about start and solution.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "tools/puzzles/generator.h"
#include "tools/puzzles/tile_graph.h"
#include "tools/puzzles/verification.h"

namespace puzzles {
namespace {

// A slack of -1 asks for no turn limit; zero or more asks for that many turns above the fewest
// needed. Fields not set here, the seed among them, keep their defaults.
std::vector<GenerateParams> parameterTable() {
  std::vector<GenerateParams> table;
  const struct {
    bool wrap;
    int computers, branching, empty, servers, slack;
  } rows[] = {
      {false, 3, 200, 850, 1, -1}, {false, 8, 300, 500, 1, -1}, {false, 16, 400, 100, 2, -1},
      {false, 20, 400, 0, 3, -1},  {true, 4, 200, 780, 1, 10},  {true, 10, 350, 400, 2, 3},
      {true, 18, 450, 0, 2, 0},    {true, 6, 1000, 300, 4, 1},
  };
  for (const auto& r : rows) {
    GenerateParams p;
    p.wrap = r.wrap;
    p.computers = r.computers;
    p.branchingPermille = r.branching;
    p.emptyPermille = r.empty;
    p.servers = r.servers;
    p.slack = r.slack;
    table.push_back(p);
  }
  return table;
}

// Goes through the packed entry bytes, so the game's Board reads what a data file would hold.
// Power is worked out after loading, before callers ask about solved or powered cells.
Board boardFrom(const Puzzle& puzzle) {
  auto bytes = toEntry(puzzle);
  PuzzleEntry entry;
  std::memcpy(&entry, bytes.data(), sizeof entry);
  Board board;
  board.loadEntry(entry);
  board.recomputePower();
  return board;
}

TEST(PuzzleGenerator, SameSeedSameBytes) {
  for (const GenerateParams& params : parameterTable()) {
    Puzzle a, b;
    std::string error;
    ASSERT_TRUE(generatePuzzle(params, a, nullptr, error)) << formatParams(params) << ": " << error;
    ASSERT_TRUE(generatePuzzle(params, b, nullptr, error)) << error;
    EXPECT_EQ(toEntry(a), toEntry(b)) << formatParams(params);
    // The other half of the promise: one step in the seed must change the bytes.
    GenerateParams other = params;
    other.seed += 1;
    ASSERT_TRUE(generatePuzzle(other, b, nullptr, error)) << error;
    EXPECT_NE(toEntry(a), toEntry(b)) << formatParams(params);
  }
}

TEST(PuzzleGenerator, PuzzlesAreFairAndTheGameAgrees) {
  for (GenerateParams params : parameterTable()) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      params.seed = seed;
      Puzzle start;
      GenerateStats stats;
      std::string error;
      ASSERT_TRUE(generatePuzzle(params, start, &stats, error)) << formatParams(params) << ": " << error;
      // Solves the puzzle afresh, so the generator's own count of turns is checked against a
      // second result. The test stops here on a fault because the checks below use
      // v.solve.solution.
      Verification v = verifyPuzzle(start);
      ASSERT_TRUE(v.ok()) << formatParams(params) << ": " << v.describe();
      EXPECT_EQ(v.solve.minimumTurns, stats.minimumTurns) << formatParams(params);
      EXPECT_EQ(start.isWrapAround(), params.wrap);
      // Slack 3 on a puzzle of 20 turns gives limit 23; sums above 255 are cut to 255, the largest
      // a byte holds. Zero stands for no limit.
      int limit = params.slack >= 0 ? std::min(255, stats.minimumTurns + params.slack) : 0;
      EXPECT_EQ(start.turnLimit, limit) << formatParams(params);

      EXPECT_TRUE(boardFrom(v.solve.solution).isSolved()) << formatParams(params);
      EXPECT_FALSE(boardFrom(start).isSolved()) << formatParams(params);

      // No spare cable: in the solution every connector meets another and every piece is powered.
      TileGraph graph = buildTileGraph(v.solve.solution);
      EXPECT_EQ(graph.budget, 0) << formatParams(params);
      Board solved = boardFrom(v.solve.solution);
      // Cell numbers run row by row: 37 is column 7, row 3.
      for (int i = 0; i < kCells; ++i) {
        uint8_t cell = solved.cellAt(i % kColumns, i / kColumns).byte;
        // Empty squares have no connectors and can never be powered, so they are left out, as are
        // cells whose state lies above kPowered.
        if (stateOf(cell) <= kPowered && connectorsOf(cell) != 0) {
          EXPECT_EQ(stateOf(cell), kPowered) << formatParams(params) << " cell " << i;
        }
      }
    }
  }
}

TEST(PuzzleGenerator, RefusesImpossibleParameters) {
  GenerateParams params;
  // The table above goes up to four servers, so five is the first count beyond it.
  params.servers = 5;
  Puzzle out;
  std::string error;
  EXPECT_FALSE(generatePuzzle(params, out, nullptr, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace puzzles
