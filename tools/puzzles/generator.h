// The puzzle generator: grows a network of cables from the servers, proves with the solver that
// exactly one orientation of every tile powers all computers (repairing ambiguous spots locally),
// then scrambles the tiles and sets the turn limit.
#pragma once

#include <cstdint>
#include <string>

#include "tools/puzzles/puzzle.h"

namespace puzzles {

struct GenerateParams {
  bool wrap = false;          // wrap-around mode
  int computers = 6;          // how many computers (network leaves) the growth aims for
  int branchingPermille = 300;  // chance in 1000 that growth branches off a cable instead of
                                // extending a line's end
  int emptyPermille = 500;    // share of squares left empty, in 1000
  int servers = 1;            // 1 to 4
  uint64_t seed = 1;
  int slack = -1;             // turn limit = fewest turns + slack; -1 for no limit
  bool operator==(const GenerateParams&) const = default;
};

struct GenerateStats {
  int attempts = 0;     // networks grown
  int repairs = 0;      // local changes made to remove ambiguity
  long searchNodes = 0;
  int minimumTurns = 0;
};

// Deterministic: the same parameters give the same puzzle on every machine. Returns false (with a
// reason) only when the parameters cannot fit on the board.
bool generatePuzzle(const GenerateParams& params, Puzzle& out, GenerateStats* stats,
                    std::string& error);

// The parameters written as a recipe line's words (`mode wrap computers 6 ...`), and back.
std::string formatParams(const GenerateParams& params);

}  // namespace puzzles
