// The solver's tiles and edges, built from a puzzle's cells by the game's power rule, and turning a tile.
#include "tools/puzzles/tile_graph.h"

namespace puzzles {
namespace {

void fillOptions(Tile& tile) {
  uint8_t set = tile.start;
  for (int k = 0; k < 4; ++k) {
    bool seen = false;
    for (int j = 0; j < tile.optionCount; ++j) seen = seen || tile.options[j] == set;
    if (!seen) {
      tile.options[tile.optionCount] = set;
      tile.turns[tile.optionCount] = static_cast<uint8_t>(k);
      ++tile.optionCount;
    }
    set = rotateSet(set);
  }
}

// Reads the servers and pieces into tiles; a server half without its partner is a problem.
bool collectTiles(const Puzzle& puzzle, TileGraph& graph) {
  for (int i = 0; i < kCells; ++i) graph.tileOfCell[i] = -1;
  for (int i = 0; i < kCells; ++i) {
    uint8_t b = puzzle.cells[i];
    if (isEmptyCell(b) || graph.tileOfCell[i] >= 0) continue;
    Tile tile;
    tile.cell = i;
    if (stateOf(b) == kServerTop) {
      int below = neighbourOf(i, kDirDown, graph.wrap);
      if (below < 0 || below < i || stateOf(puzzle.cells[below]) != kServerBottom) {
        graph.problem = "server top half at column " + std::to_string(i % kColumns) + ", row " +
                        std::to_string(i / kColumns) + " without its lower half below it";
        return false;
      }
      tile.isServer = true;
      tile.bottom = below;
      tile.start = connectorsOf(puzzle.cells[below]);
      graph.tileOfCell[below] = static_cast<int>(graph.tiles.size());
      ++graph.serverCount;
    } else if (stateOf(b) == kServerBottom) {
      graph.problem = "server lower half at column " + std::to_string(i % kColumns) + ", row " +
                      std::to_string(i / kColumns) + " without its top half above it";
      return false;
    } else {
      tile.start = connectorsOf(b);
      if (tile.start == 0) continue;  // a piece without connectors never carries power
      tile.isComputer = isSingleConnector(tile.start);
    }
    tile.degree = connectorCount(tile.start);
    fillOptions(tile);
    graph.tileOfCell[i] = static_cast<int>(graph.tiles.size());
    graph.tiles.push_back(tile);
  }
  return true;
}

// The direction at which tile `other` would accept power arriving through `cell`'s edge in `dir`,
// or -1 when power cannot pass there.
int acceptingDirection(const TileGraph& graph, const Tile& from, int neighbourCell, int dir) {
  int t = graph.tileOfCell[neighbourCell];
  if (t < 0) return -1;
  const Tile& other = graph.tiles[t];
  int back = opposite(dir);
  if (other.isServer) return -1;  // power never enters a server
  if (from.isComputer && other.isComputer) return -1;  // two computers alone are never powered
  return back;
}

void linkPorts(TileGraph& graph) {
  for (int t = 0; t < static_cast<int>(graph.tiles.size()); ++t) {
    for (int dir = 0; dir < 4; ++dir) {
      Tile& tile = graph.tiles[t];
      if (tile.edgeOf[dir] >= 0) continue;
      int portCell = tile.isServer && dir != kDirUp ? tile.bottom : tile.cell;
      int next = neighbourOf(portCell, dir, graph.wrap);
      if (next < 0) continue;
      int u = graph.tileOfCell[next];
      if (u < 0) continue;
      Tile& other = graph.tiles[u];
      int back = -1;
      if (other.isServer) {
        // A piece meets a server's connector only above its top square or beside and below its
        // lower square; a server's own connectors never meet another server.
        bool fits = !tile.isServer && ((next == other.cell && dir == kDirDown) ||
                                       (next == other.bottom && dir != kDirDown));
        if (fits) back = opposite(dir);
      } else {
        back = acceptingDirection(graph, tile, next, dir);
      }
      if (back < 0 || other.edgeOf[back] >= 0) continue;
      int e = static_cast<int>(graph.edges.size());
      graph.edges.push_back(Edge{t, dir, u, back});
      tile.edgeOf[dir] = e;
      other.edgeOf[back] = e;
    }
  }
}

}  // namespace

TileGraph buildTileGraph(const Puzzle& puzzle) {
  TileGraph graph;
  graph.wrap = puzzle.isWrapAround();
  if (!collectTiles(puzzle, graph)) return graph;
  linkPorts(graph);
  int connectors = 0;
  for (const Tile& tile : graph.tiles) connectors += tile.degree;
  int pieces = static_cast<int>(graph.tiles.size()) - graph.serverCount;
  graph.budget = connectors - 2 * pieces;
  return graph;
}

void setTileConnectors(Puzzle& puzzle, const Tile& tile, uint8_t set) {
  int cell = tile.isServer ? tile.bottom : tile.cell;
  puzzle.cells[cell] = withConnectors(puzzle.cells[cell], set);
  if (tile.isServer) puzzle.cells[tile.cell] = withConnectors(puzzle.cells[tile.cell], set & kUp);
}

}  // namespace puzzles
