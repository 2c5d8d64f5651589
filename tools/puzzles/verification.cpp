// Verification of one puzzle: the solver's verdict, the start and the turn limit.
#include "tools/puzzles/verification.h"

namespace puzzles {

// Runs the solver on a puzzle, turns its verdict into at most one fault, then adds the faults
// found outside the verdict, so one puzzle can carry several. The solver's whole result is kept
// beside the faults because describe takes the minimum, the node count and the problem text from
// it.
const char* faultName(Fault fault) {
  switch (fault) {
    case Fault::Malformed: return "malformed";
    case Fault::Unsolvable: return "unsolvable";
    case Fault::SeveralSolutions: return "several solutions";
    case Fault::Undecided: return "undecided (search limit reached)";
    case Fault::SolvedAtStart: return "solved at the start";
    case Fault::LimitTooLow: return "turn limit below the minimum minus one";
  }
  return "?";
}

Verification verifyPuzzle(const Puzzle& puzzle, const SolveOptions& options) {
  Verification v;
  v.solve = solvePuzzle(puzzle, options);
  switch (v.solve.verdict) {
    // A malformed board returns at once with this as its sole fault; the other verdicts go on to
    // the start check.
    case Verdict::Malformed: v.faults.push_back(Fault::Malformed); return v;
    case Verdict::Unsolvable: v.faults.push_back(Fault::Unsolvable); break;
    case Verdict::Several: v.faults.push_back(Fault::SeveralSolutions); break;
    case Verdict::Undecided: v.faults.push_back(Fault::Undecided); break;
    case Verdict::Unique: break;
  }
  if (isSolvedByGameRules(puzzle)) v.faults.push_back(Fault::SolvedAtStart);
  // A limit of 0 skips this test. With a minimum of 5, limit 4 passes because 4 + 1 is not below
  // 5, while limit 3 is a fault.
  if (v.solve.verdict == Verdict::Unique && puzzle.turnLimit != 0 &&
      puzzle.turnLimit + 1 < v.solve.minimumTurns)
    v.faults.push_back(Fault::LimitTooLow);
  return v;
}

std::string Verification::describe() const {
  std::string limitText;
  if (faults.empty()) {
    return "OK (minimum " + std::to_string(solve.minimumTurns) + (solve.minimumTurns == 1 ? " turn" : " turns") +
           (solve.solvedByDeduction ? ", by deduction" : ", " + std::to_string(solve.nodes) + " search nodes") + ")";
  }
  std::string out;
  for (Fault f : faults) {
    if (!out.empty()) out += "; ";
    out += faultName(f);
    if (f == Fault::Malformed) out += ": " + solve.problem;
    if (f == Fault::LimitTooLow) out += " (minimum " + std::to_string(solve.minimumTurns) + ")";
  }
  return "FAULT: " + out;
}

}  // namespace puzzles
