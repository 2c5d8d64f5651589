// The generator's network: servers and pieces joined into trees, one tree per server, every leaf a
// computer. It grows, takes local repairs, and is written out as the solved puzzle's cells.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/puzzles/puzzle.h"
#include "tools/puzzles/random_source.h"

namespace puzzles {

class Network {
 public:
  explicit Network(bool wrap);

  bool placeServer(int topCell);
  // Grows pieces from the servers until `cellTarget` squares are used or nothing can grow.
  void grow(int cellTarget, int computerTarget, int branchingPermille, RandomSource& rng);
  // One local change near one of `cells` that alters the shapes of the tiles there while keeping
  // one tree per server; false when none was possible.
  bool repairNear(const std::vector<int>& cells, RandomSource& rng);

  bool everyServerConnected() const;
  int computerCount() const;
  Puzzle solvedPuzzle() const;

 private:
  struct Node {
    bool isServer = false;
    int cell = 0;     // a server's top square
    int bottom = -1;  // a server's lower square
    uint8_t links = 0;
  };
  struct Step {
    int node;
    int dir;
  };

  int portCell(int node, int dir) const;
  // The node that a link from `node` in `dir` would join, or -1.
  int linkTarget(int node, int dir) const;
  int freeSquare(int node, int dir) const;
  void addPiece(const Step& step);
  void link(int a, int dir, int b);
  void unlink(int a, int dir);
  std::vector<Step> growthSteps(bool fromEnds) const;
  bool sampleStep(bool fromEnds, RandomSource& rng, Step& step) const;
  bool swapLinkNear(int cell, RandomSource& rng);
  bool addComputerNear(int cell, RandomSource& rng);
  bool removeComputerAt(int cell);
  std::vector<Step> treePath(int from, int to) const;

  bool wrap_;
  int nodeOfCell_[kCells];
  std::vector<Node> nodes_;
  int used_ = 0;
};

}  // namespace puzzles
