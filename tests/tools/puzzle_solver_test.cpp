// Tests of the puzzle solver and verification: verdicts and faults on small hand-made boards,
// wrap-around and servers at the edges, the fewest turns, and a randomised check against counting
// every orientation of small boards by the game's own rule.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/tools/puzzle_boards.h"
#include "tools/puzzles/random_source.h"
#include "tools/puzzles/tile_graph.h"
#include "tools/puzzles/verification.h"

namespace puzzles {
namespace {

using testing::board;

// Shared by the two tests of solvePuzzle below. Rows with another verdict carry -1 as their turns,
// which is never compared.
struct VerdictCase {
  const char* what;
  Puzzle puzzle;
  Verdict verdict;
  int minimumTurns;  // checked when the verdict is Unique
};

// A board is solved when every computer has power; loose cable ends do no harm, but a loose piece
// that can turn adds solutions. Turns go one way only, counter-clockwise: from Up to Left is one
// turn, from Left to Up three. In the ring of corners the five pieces need 2, 0, 3, 3 and 1 turns,
// 9 in all.
TEST(PuzzleSolver, CountsSolutionsUnderTheWinRule) {
  const VerdictCase cases[] = {
      {"a server, a line and a computer facing away", board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ─ ╵ . . ."}}),
       Verdict::Unique, 1},
      {"a straight piece counts two orientations, so the vertical start is one turn away",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ │ ╴ . . . ."}}), Verdict::Unique, 1},
      {"a cross has one orientation and costs no turn",
       board("standard", 0, {{2, ". . . . ╷ . . . . ."}, {3, ". . . S ┼ ╴ . . . ."}, {4, ". . . ╺ └ . . . . ."}}),
       Verdict::Unique, 1},
      {"a computer beside an empty square only: unsolvable",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ . ╵ . . . ."}}), Verdict::Unsolvable, -1},
      {"two computers facing each other are never powered",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ■ . ╴ ╶ . . ."}}), Verdict::Unsolvable, -1},
      {"a loose straight cable that matters to nobody turns freely: several solutions",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ╴ . . . ─ ."}}), Verdict::Several, -1},
      {"a loose cross with one orientation leaves the solution unique",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ╴ . . . ┼ ."}}), Verdict::Unique, 0},
      {"a ring of corners has one way round",
       board("standard", 0, {{3, ". . . S ┘ ┐ . . . ."}, {4, ". . . ╺ ┐ ┘ ╵ . . ."}}), Verdict::Unique, 9},
      {"no computer at all: every orientation solves, so several",
       board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ . . . . ."}}), Verdict::Several, -1},
  };
  for (const VerdictCase& c : cases) {
    SolveResult r = solvePuzzle(c.puzzle);
    EXPECT_EQ(r.verdict, c.verdict) << c.what << ": got " << verdictName(r.verdict);
    if (c.verdict == Verdict::Unique) {
      EXPECT_EQ(r.minimumTurns, c.minimumTurns) << c.what;
      // The solver's answer is put to the game's rule as well, so a right verdict with a wrong
      // solution still fails.
      EXPECT_TRUE(isSolvedByGameRules(r.solution)) << c.what;
    }
  }
}

// Several boards come twice with the same cells and only the mode changed, so the edge rule alone
// decides the verdict. In the row that goes all the way round, nine straight pieces with two
// orientations each give 2^9 = 512 solutions, as the computer is fed from below the server and
// needs none of them.
TEST(PuzzleSolver, WrapAroundAndServersAtTheEdges) {
  const VerdictCase cases[] = {
      {"wrap: a computer on column 0 is fed across the left edge",
       board("wrap", 0, {{3, ". . . . . . . S . ."}, {4, "╵ . . . . . . ╺ ─ ─"}}), Verdict::Unique, 1},
      {"standard: the same board cannot reach column 0",
       board("standard", 0, {{3, ". . . . . . . S . ."}, {4, "╵ . . . . . . ╺ ─ ─"}}), Verdict::Unsolvable, -1},
      {"wrap: a server in row 0 sends its Up connector to row 8",
       board("wrap", 0, {{0, ". . . . S . . . . ."}, {1, ". . . . ╺ . . . . ."}, {8, ". . . . ╷ . . . . ."}}),
       Verdict::Unique, 1},
      {"standard: a server in row 0 has nothing above it",
       board("standard", 0, {{0, ". . . . S . . . . ."}, {1, ". . . . ╺ . . . . ."}, {8, ". . . . ╷ . . . . ."}}),
       Verdict::Unsolvable, -1},
      {"a computer beside a server's top half is never fed by it",
       board("standard", 0, {{3, ". . . S ╴ . . . . ."}, {4, ". . . ╺ . . . . . ."}}), Verdict::Unsolvable, -1},
      {"a computer above the top half is fed through the Up connector",
       board("standard", 0, {{2, ". . . ╷ . . . . . ."}, {3, ". . . S . . . . . ."}, {4, ". . . ╺ . . . . . ."}}),
       Verdict::Unique, 1},
      {"wrap: a straight line round a whole row has slack and turns freely",
       board("wrap", 0, {{3, ". . . S . . . . . ."}, {4, "─ ─ ─ ╻ ─ ─ ─ ─ ─ ─"}, {5, ". . . ╵ . . . . . ."}}),
       Verdict::Several, -1},
      {"two servers, each feeding its own computer",
       board("standard", 0, {{0, "S . . . . . . . . S"}, {1, "╺ ╵ . . . . . . ╵ ╸"}}), Verdict::Unique, 4},
      {"two servers side by side never feed each other",
       board("standard", 0, {{3, ". . . S S . . . . ."}, {4, ". . . ╺ ╸ . . . . ."}, {5, ". . . ╵ ╵ . . . . ."}}),
       Verdict::Unique, 4},
  };
  for (const VerdictCase& c : cases) {
    SolveResult r = solvePuzzle(c.puzzle);
    EXPECT_EQ(r.verdict, c.verdict) << c.what << ": got " << verdictName(r.verdict);
    if (c.verdict == Verdict::Unique) {
      EXPECT_EQ(r.minimumTurns, c.minimumTurns) << c.what;
    }
  }
}

// Fault lists are compared whole and in order, so an extra fault fails as surely as a missing one.
// With 3 turns needed, limit 1 is refused and limit 2 accepted: a limit may be one less than the
// fewest turns.
TEST(PuzzleVerification, ReportsEachKindOfFault) {
  struct Case {
    const char* what;
    Puzzle puzzle;
    std::vector<Fault> faults;
  };
  const Case cases[] = {
      {"a fair puzzle", board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ─ ╵ . . ."}}), {}},
      {"unsolvable", board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ . ╵ . . . ."}}), {Fault::Unsolvable}},
      {"several solutions", board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ╴ . . . ─ ."}}),
       {Fault::SeveralSolutions, Fault::SolvedAtStart}},
      {"solved at the start", board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ╴ . . . ."}}),
       {Fault::SolvedAtStart}},
      {"limit 1 for 3 turns is unfair", board("standard", 1, {{3, ". . . S . . . . . ."}, {4, ". . . ╻ │ ╵ . . . ."}}),
       {Fault::LimitTooLow}},
      {"limit 2 for 3 turns is fair: turn 3 may still solve",
       board("standard", 2, {{3, ". . . S . . . . . ."}, {4, ". . . ╻ │ ╵ . . . ."}}), {}},
  };
  for (const Case& c : cases) {
    Verification v = verifyPuzzle(c.puzzle);
    EXPECT_EQ(v.faults, c.faults) << c.what << ": " << v.describe();
  }
  // The grid text gives a lower half with nothing above it. Writing the cells directly then puts a
  // server top at column 3, row 3, over a plain piece. Malformed must be the only fault, with no
  // solver verdict reported beside it.
  Puzzle lone = board("standard", 0, {{4, ". . . ╺ ─ ╴ . . . ."}});
  lone.at(3, 3) = 0x20;
  lone.at(3, 4) = 0x02;  // the lower half is a plain piece
  Verification v = verifyPuzzle(lone);
  EXPECT_EQ(v.faults, std::vector<Fault>{Fault::Malformed}) << v.describe();
}

TEST(PuzzleSolver, NodeLimitEndsInUndecided) {
  // A wrap-around board full of junctions has much slack; the plain search cannot finish in 50
  // nodes.
  Puzzle puzzle;
  // Mode 1 is wrap-around, and 0x0B is a junction with Up, Right and Left. One server with all
  // four connectors and one computer are then set into the field of junctions.
  puzzle.mode = 1;
  for (uint8_t& cell : puzzle.cells) cell = 0x0B;
  puzzle.at(0, 0) = 0x20;
  puzzle.at(0, 1) = 0x3F;
  puzzle.at(5, 5) = 0x01;
  SolveOptions options;
  options.nodeLimit = 50;
  SolveResult r = solvePuzzle(puzzle, options);
  // Running out of nodes must not pass for Unsolvable, which would be a claim about the puzzle.
  EXPECT_EQ(r.verdict, Verdict::Undecided);
  // One above the limit is allowed, for the node at which the search notices that it has to stop.
  EXPECT_LE(r.nodes, 51);
}

// Counts every orientation of every tile by the game's rule; only for boards with few tiles.
int countByEnumeration(const TileGraph& graph, size_t t, Puzzle& board) {
  // All tiles are set at this depth, so the board is one complete arrangement and counts as one or
  // nothing.
  if (t == graph.tiles.size()) return isSolvedByGameRules(board) ? 1 : 0;
  const Tile& tile = graph.tiles[t];
  int count = 0;
  for (int k = 0; k < tile.optionCount; ++k) {
    // Nothing is put back afterwards: the next option overwrites this one, and the tiles further
    // on are set again by the deeper calls. The board is left with each tile's last option, so
    // callers must pass a copy.
    setTileConnectors(board, tile, tile.options[k]);
    count += countByEnumeration(graph, t + 1, board);
  }
  return count;
}

TEST(PuzzleSolver, AgreesWithCountingEveryOrientation) {
  // A fixed seed makes every run check the same boards, so the iteration number in a failure
  // message is enough to find the board again.
  const uint64_t seed = 20261216;
  std::printf("random boards from seed %llu\n", static_cast<unsigned long long>(seed));
  RandomSource rng(seed);
  int checked = 0;
  for (int iter = 0; checked < 400 && iter < 100000; ++iter) {
    Puzzle p;
    p.mode = static_cast<uint8_t>(rng.below(2));
    // Width and height are 2 to 4 each, small enough to count by hand. The left edge is chosen so
    // that the block stays on the grid: a width of 4 allows columns 0 to 6.
    int w = 2 + rng.below(3), h = 2 + rng.below(3);
    int ox = rng.below(kColumns - w + 1);
    for (int y = 0; y < h; ++y)
      for (int x = ox; x < ox + w; ++x)
        if (rng.chance(700)) p.at(x, y) = static_cast<uint8_t>(1 + rng.below(15));
    // The top half's row stops one short of the last, leaving room for the lower half: with height
    // 2 it can only be row 0. The server is placed after the random pieces and replaces whatever
    // was there.
    int sx = ox + rng.below(w), sy = rng.below(h - 1);
    p.at(sx, sy) = 0x20;
    p.at(sx, sy + 1) = static_cast<uint8_t>(0x30 | rng.below(16));
    TileGraph graph = buildTileGraph(p);
    long space = 1;
    // Multiplies the orientations of all tiles to get the number of boards to try. The cap after
    // each step keeps the product small, and anything that reaches it is far over the 20000
    // allowed below.
    for (const Tile& tile : graph.tiles) space = std::min(space * tile.optionCount, 1000000L);
    // A skipped board does not count as checked but still uses up an iteration, so the loop ends
    // even if few boards are small enough.
    if (space > 20000) continue;
    Puzzle scratch = p;
    // The solver tells only none, one and several apart, so a count of 512 is compared as 2.
    int expected = std::min(countByEnumeration(graph, 0, scratch), 2);
    SolveResult r = solvePuzzle(p);
    // Undecided becomes -1, which no count can equal, so giving up on such a small board is a
    // failure.
    int got = r.verdict == Verdict::Unique ? 1 : r.verdict == Verdict::Several ? 2 : r.verdict == Verdict::Unsolvable ? 0 : -1;
    ASSERT_EQ(got, expected) << "iteration " << iter << ", slack " << graph.budget << "\n" << formatGrid(p);
    ++checked;
  }
  // Fails if the iterations ran out first, so the test cannot pass after comparing only a few
  // boards.
  EXPECT_EQ(checked, 400);
}

}  // namespace
}  // namespace puzzles
