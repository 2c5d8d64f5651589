// The puzzle solver: counts the solutions of a puzzle under the game's win rule (every computer
// powered) and finds the fewest anticlockwise turns that solve it. Deduction first, then a search
// bounded by a node limit, so that a hard board ends as "undecided" instead of running on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/puzzle.h"

namespace puzzles {

enum class Verdict {
  Malformed,   // the servers are not well formed; nothing was solved
  Unsolvable,  // no orientation of the tiles powers every computer
  Unique,      // exactly one orientation of every tile (up to its symmetry) solves the puzzle
  Several,     // at least two different orientations solve it
  Undecided,   // the search reached its node limit before it knew
};

const char* verdictName(Verdict verdict);

struct SolveOptions {
  long nodeLimit = 200000;  // search nodes before the answer is "undecided"
};

struct SolveResult {
  Verdict verdict = Verdict::Undecided;
  Puzzle solution;          // the first solution found (valid unless Unsolvable or Malformed)
  int minimumTurns = -1;    // fewest turns from the start to the unique solution, or -1
  long nodes = 0;           // search nodes visited
  bool solvedByDeduction = false;  // no guess was needed
  std::vector<int> ambiguousCells;  // squares whose orientation is not forced (for repairs)
  std::string problem;      // what is wrong with a malformed board
};

SolveResult solvePuzzle(const Puzzle& puzzle, const SolveOptions& options = {});

}  // namespace puzzles
