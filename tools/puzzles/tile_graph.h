// The tiles of a puzzle and the edges between their connectors: the solver's view of a board, where
// a server is one tile of two squares and every edge joins two connectors that can carry power.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/puzzle.h"

namespace puzzles {

struct Tile {
  bool isServer = false;
  bool isComputer = false;
  int cell = 0;          // the piece's square; for a server its top square
  int bottom = -1;       // a server's lower square
  uint8_t start = 0;     // connector set at the start (a server's is its lower square's)
  int degree = 0;
  int optionCount = 0;   // distinct orientations reachable by turning
  uint8_t options[4] = {};  // the connector set of each orientation
  uint8_t turns[4] = {};    // fewest anticlockwise turns from the start to that orientation
  int edgeOf[4] = {-1, -1, -1, -1};  // edge of each connector direction, -1 where power cannot pass
};

struct Edge {
  int tileA = 0;
  int dirA = 0;
  int tileB = 0;
  int dirB = 0;
};

struct TileGraph {
  bool wrap = false;
  std::vector<Tile> tiles;
  std::vector<Edge> edges;
  int tileOfCell[kCells];
  int serverCount = 0;
  // Connectors minus twice the powered pieces plus twice the servers: the slack that loose ends,
  // unpowered cables, loops and joined servers must add up to in every solution (see README.md).
  int budget = 0;
  std::string problem;  // non-empty when the board's servers are malformed
};

TileGraph buildTileGraph(const Puzzle& puzzle);

// Turns a tile to a connector set: a piece's square or a server's lower half takes the set, the
// server's top half its Up bit; every other bit of the squares stays.
void setTileConnectors(Puzzle& puzzle, const Tile& tile, uint8_t set);

}  // namespace puzzles
