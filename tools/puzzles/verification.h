// The check every shipped puzzle must pass: well-formed servers, exactly one solution, not solved
// at the start, and a turn limit that leaves room for the fewest turns.
#pragma once

#include <string>
#include <vector>

#include "tools/puzzles/solver.h"

namespace puzzles {

enum class Fault {
  Malformed,         // a server half without its partner
  Unsolvable,
  SeveralSolutions,
  Undecided,         // the search hit its node limit
  SolvedAtStart,
  LimitTooLow,       // a limit below the fewest turns minus one: the last allowed turn L + 1
                     // may solve, so L = minimum - 1 is the lowest fair limit
};

const char* faultName(Fault fault);

struct Verification {
  std::vector<Fault> faults;
  SolveResult solve;
  bool ok() const { return faults.empty(); }
  std::string describe() const;  // "OK (...)" or the faults, one line
};

Verification verifyPuzzle(const Puzzle& puzzle, const SolveOptions& options = {});

}  // namespace puzzles
