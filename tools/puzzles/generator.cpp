// The puzzle generator: growth, proof of uniqueness with local repairs, scrambling and the limit.
#include "tools/puzzles/generator.h"

#include <cstdio>

#include "tools/puzzles/network.h"
#include "tools/puzzles/random_source.h"
#include "tools/puzzles/solver.h"
#include "tools/puzzles/tile_graph.h"

namespace puzzles {
namespace {

// Builds a puzzle by trial: each attempt places servers, grows a network, has the solver prove its
// solution unique, then turns the tiles and derives the turn limit. A step that fails abandons the
// attempt, and the next one starts a fresh network further along the same random stream. The order
// and number of random draws therefore decide what a seed produces. The caller's puzzle and
// statistics are written only on success.
constexpr int kAttempts = 200;
constexpr int kRepairsPerAttempt = 40;
constexpr long kGeneratorNodeLimit = 400;

uint8_t rotatedTimes(uint8_t set, int turns) {
  for (int i = 0; i < turns; ++i) set = rotateSet(set);
  return set;
}

int tileConnectors(const Puzzle& puzzle, const Tile& tile) {
  return connectorsOf(puzzle.cells[tile.isServer ? tile.bottom : tile.cell]);
}

// Turns every tile at random, and on if the start happens to be solved; returns the fewest turns
// that lead back to the solution.
bool scramble(const Puzzle& solved, RandomSource& rng, Puzzle& start, int& minimumTurns) {
  TileGraph graph = buildTileGraph(solved);
  std::vector<int> turnable;
  start = solved;
  for (size_t t = 0; t < graph.tiles.size(); ++t) {
    const Tile& tile = graph.tiles[t];
    // Skipped tiles stay as solved and draw no random number, so changing this test shifts all
    // later draws of the seed.
    if (tile.optionCount < 2) continue;
    turnable.push_back(static_cast<int>(t));
    setTileConnectors(start, tile, rotatedTimes(tile.start, rng.below(4)));
  }
  // Without a turnable tile the loop below would have nothing to pick from.
  if (turnable.empty()) return false;
  while (isSolvedByGameRules(start)) {
    const Tile& tile = graph.tiles[static_cast<size_t>(turnable[static_cast<size_t>(
        rng.below(static_cast<int>(turnable.size())))])];
    setTileConnectors(start, tile, rotateSet(static_cast<uint8_t>(tileConnectors(start, tile))));
  }
  minimumTurns = 0;
  for (const Tile& tile : graph.tiles) {
    uint8_t set = static_cast<uint8_t>(tileConnectors(start, tile));
    int turns = 0;
    // Counts turns in the one direction rotateSet goes. A bend scrambled by one turn needs three
    // more to come round; a straight piece needs one.
    while (set != tile.start) {
      set = rotateSet(set);
      ++turns;
    }
    minimumTurns += turns;
  }
  return true;
}

bool placeServers(Network& network, int servers, RandomSource& rng) {
  for (int s = 0; s < servers; ++s) {
    bool placed = false;
    // The range leaves out the last kColumns cells, and a server that finds no place in 200 draws
    // fails the whole attempt.
    for (int attempt = 0; attempt < 200 && !placed; ++attempt)
      placed = network.placeServer(rng.below(kCells - kColumns));
    if (!placed) return false;
  }
  return true;
}

// Repairs the grown network until the solver proves it unique; false when repairs run out.
bool proveUnique(Network& network, RandomSource& rng, GenerateStats& stats, Puzzle& solved) {
  for (int repair = 0; repair <= kRepairsPerAttempt; ++repair) {
    // Taken anew each round because a repair changes the network; on success it holds exactly the
    // puzzle that was proven.
    solved = network.solvedPuzzle();
    SolveOptions options;
    options.nodeLimit = kGeneratorNodeLimit;
    SolveResult result = solvePuzzle(solved, options);
    stats.searchNodes += result.nodes;
    if (result.verdict == Verdict::Unique) return true;
    // These two verdicts end the attempt; any other verdict but Unique leads to a repair near the
    // cells the solver reported.
    if (result.verdict == Verdict::Unsolvable || result.verdict == Verdict::Malformed) return false;
    if (!network.repairNear(result.ambiguousCells, rng)) return false;
    ++stats.repairs;
  }
  return false;
}

}  // namespace

bool generatePuzzle(const GenerateParams& params, Puzzle& out, GenerateStats* statsOut,
                    std::string& error) {
  if (params.servers < 1 || params.servers > 4 || params.computers < 1 ||
      params.emptyPermille < 0 || params.emptyPermille > 900) {
    error = "servers must be 1 to 4, computers at least 1 and the empty share at most 0.9";
    return false;
  }
  GenerateStats stats;
  RandomSource rng(params.seed);
  // Adding 500 rounds the empty share to the nearest cell: on 100 cells, 125 permille would leave
  // 13 empty and 87 to fill.
  const int cellTarget = kCells - (params.emptyPermille * kCells + 500) / 1000;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    ++stats.attempts;
    Network network(params.wrap);
    if (!placeServers(network, params.servers, rng)) continue;
    network.grow(cellTarget, params.computers, params.branchingPermille, rng);
    if (!network.everyServerConnected()) continue;
    Puzzle solved;
    if (!proveUnique(network, rng, stats, solved)) continue;
    Puzzle start;
    int minimum = 0;
    if (!scramble(solved, rng, start, minimum)) continue;
    if (params.slack >= 0) {
      // A minimum of 250 with slack 10 gives 260, stored as 255. A minimum of 256 also gets 255,
      // one below it, while 257 drops the network.
      int limit = minimum + params.slack;
      if (minimum - 1 > 255) continue;  // no fair limit fits in a byte
      start.turnLimit = static_cast<uint8_t>(limit > 255 ? 255 : limit);
    }
    stats.minimumTurns = minimum;
    out = start;
    if (statsOut) *statsOut = stats;
    return true;
  }
  error = "no uniquely solvable puzzle found with these parameters";
  return false;
}

std::string formatParams(const GenerateParams& p) {
  char text[200];
  std::snprintf(text, sizeof text,
                "mode %s computers %d branching %d.%03d empty %d.%03d servers %d seed %llu slack ",
                p.wrap ? "wrap" : "standard", p.computers, p.branchingPermille / 1000,
                p.branchingPermille % 1000, p.emptyPermille / 1000, p.emptyPermille % 1000,
                p.servers, static_cast<unsigned long long>(p.seed));
  // Slack is appended apart from the fixed format because it is either a number or the word none.
  std::string out = text;
  out += p.slack < 0 ? "none" : std::to_string(p.slack);
  return out;
}

}  // namespace puzzles
