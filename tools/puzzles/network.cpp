// The generator's network of servers and pieces: growth from the servers, local repairs that keep
// one tree per server, and the solved cells it stands for.
#include "tools/puzzles/network.h"

#include <algorithm>

namespace puzzles {

Network::Network(bool wrap) : wrap_(wrap) {
  std::fill(std::begin(nodeOfCell_), std::end(nodeOfCell_), -1);
}

bool Network::placeServer(int topCell) {
  int bottom = topCell + kColumns;
  if (topCell < 0 || bottom >= kCells) return false;  // a server never straddles the board's edge
  if (nodeOfCell_[topCell] >= 0 || nodeOfCell_[bottom] >= 0) return false;
  Node server;
  server.isServer = true;
  server.cell = topCell;
  server.bottom = bottom;
  nodeOfCell_[topCell] = nodeOfCell_[bottom] = static_cast<int>(nodes_.size());
  nodes_.push_back(server);
  used_ += 2;
  return true;
}

int Network::portCell(int node, int dir) const {
  const Node& n = nodes_[node];
  return n.isServer && dir != kDirUp ? n.bottom : n.cell;
}

int Network::linkTarget(int node, int dir) const {
  int next = neighbourOf(portCell(node, dir), dir, wrap_);
  if (next < 0) return -1;
  int other = nodeOfCell_[next];
  if (other < 0 || other == node) return -1;
  if (nodes_[other].isServer && nodes_[node].isServer) return -1;  // servers never pass power on
  if (portCell(other, opposite(dir)) != next) return -1;  // a server's top square is closed sideways
  return other;
}

int Network::freeSquare(int node, int dir) const {
  int next = neighbourOf(portCell(node, dir), dir, wrap_);
  return next >= 0 && nodeOfCell_[next] < 0 ? next : -1;
}

void Network::link(int a, int dir, int b) {
  nodes_[a].links |= static_cast<uint8_t>(1 << dir);
  nodes_[b].links |= static_cast<uint8_t>(1 << opposite(dir));
}

void Network::unlink(int a, int dir) {
  int b = linkTarget(a, dir);
  nodes_[a].links &= static_cast<uint8_t>(~(1 << dir));
  if (b >= 0) nodes_[b].links &= static_cast<uint8_t>(~(1 << opposite(dir)));
}

void Network::addPiece(const Step& step) {
  int square = freeSquare(step.node, step.dir);
  Node piece;
  piece.cell = square;
  nodeOfCell_[square] = static_cast<int>(nodes_.size());
  nodes_.push_back(piece);
  link(step.node, step.dir, nodeOfCell_[square]);
  ++used_;
}

// Steps from the ends of lines (computers, which then become cables) or from everything else
// (servers and cables, which makes a new branch and so one more computer).
std::vector<Network::Step> Network::growthSteps(bool fromEnds) const {
  std::vector<Step> steps;
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n) {
    const Node& node = nodes_[n];
    if (!node.isServer && node.links == 0) continue;  // removed
    bool isEnd = !node.isServer && isSingleConnector(node.links);
    if (isEnd != fromEnds) continue;
    for (int dir = 0; dir < 4; ++dir)
      if (!(node.links & (1 << dir)) && freeSquare(n, dir) >= 0) steps.push_back(Step{n, dir});
  }
  return steps;
}

// A growth step found by sampling a few random nodes of the wanted kind; the full list is built
// only when sampling finds nothing, so that growth stays linear in the board's size.
bool Network::sampleStep(bool fromEnds, RandomSource& rng, Step& step) const {
  const int count = static_cast<int>(nodes_.size());
  for (int attempt = 0; attempt < 24; ++attempt) {
    int n = rng.below(count);
    const Node& node = nodes_[static_cast<size_t>(n)];
    if (!node.isServer && node.links == 0) continue;
    if ((!node.isServer && isSingleConnector(node.links)) != fromEnds) continue;
    int dir = rng.below(4);
    for (int i = 0; i < 4; ++i, dir = (dir + 1) & 3) {
      if ((node.links & (1 << dir)) || freeSquare(n, dir) < 0) continue;
      step = Step{n, dir};
      return true;
    }
  }
  std::vector<Step> steps = growthSteps(fromEnds);
  if (steps.empty()) return false;
  step = steps[static_cast<size_t>(rng.below(static_cast<int>(steps.size())))];
  return true;
}

void Network::grow(int cellTarget, int computerTarget, int branchingPermille, RandomSource& rng) {
  int leaves = computerCount();
  while (used_ < cellTarget) {
    // Branch when behind the pace that reaches the computer target as the board fills, and now
    // and then at random, which gives junctions all over the network.
    bool behind = leaves * cellTarget < computerTarget * used_ || leaves == 0;
    bool branch = leaves < computerTarget && (behind || rng.chance(branchingPermille));
    Step step;
    if (!sampleStep(!branch, rng, step) && !sampleStep(branch, rng, step)) return;
    const Node& from = nodes_[static_cast<size_t>(step.node)];
    bool wasEnd = !from.isServer && isSingleConnector(from.links);
    addPiece(step);
    leaves += wasEnd ? 0 : 1;
  }
}

bool Network::everyServerConnected() const {
  for (const Node& node : nodes_)
    if (node.isServer && node.links == 0) return false;
  return true;
}

int Network::computerCount() const {
  int count = 0;
  for (const Node& node : nodes_)
    if (!node.isServer && isSingleConnector(node.links)) ++count;
  return count;
}

Puzzle Network::solvedPuzzle() const {
  Puzzle puzzle;
  puzzle.mode = wrap_ ? 1 : 0;
  for (const Node& node : nodes_) {
    if (node.isServer) {
      puzzle.cells[node.cell] = serverTopCell(node.links);
      puzzle.cells[node.bottom] = serverBottomCell(node.links);
    } else if (node.links != 0) {
      puzzle.cells[node.cell] = node.links;
    }
  }
  return puzzle;
}

// The links on the way from one node to another through the trees, where all servers count as
// joined, so that the way between two trees runs through both servers.
std::vector<Network::Step> Network::treePath(int from, int to) const {
  const int count = static_cast<int>(nodes_.size());
  const int root = count;
  std::vector<int> parent(count + 1, -2);
  std::vector<int> parentDir(count + 1, -1);
  std::vector<int> queue{from};
  parent[from] = -1;
  for (size_t head = 0; head < queue.size() && parent[to] == -2; ++head) {
    int n = queue[head];
    auto visit = [&](int next, int dir) {
      if (parent[next] != -2) return;
      parent[next] = n;
      parentDir[next] = dir;
      queue.push_back(next);
    };
    if (n == root) {
      for (int s = 0; s < count; ++s)
        if (nodes_[s].isServer) visit(s, -1);
      continue;
    }
    if (nodes_[n].isServer) visit(root, -1);
    for (int dir = 0; dir < 4; ++dir) {
      if (!(nodes_[n].links & (1 << dir))) continue;
      int next = linkTarget(n, dir);
      if (next >= 0) visit(next, dir);
    }
  }
  std::vector<Step> path;
  if (parent[to] == -2) return path;
  for (int n = to; n != from; n = parent[n])
    if (parentDir[n] >= 0) path.push_back(Step{parent[n], parentDir[n]});
  return path;
}

// Adds a link between two neighbouring pieces and cuts another link on the loop (or the way
// between two servers) that it closes: the shapes of the tiles on that loop change.
bool Network::swapLinkNear(int cell, RandomSource& rng) {
  int a = nodeOfCell_[cell];
  if (a < 0) return false;
  int first = rng.below(4);
  for (int i = 0; i < 4; ++i) {
    int dir = (first + i) & 3;
    int b = linkTarget(a, dir);
    if (b < 0 || (nodes_[a].links & (1 << dir))) continue;
    std::vector<Step> path = treePath(a, b);
    if (path.empty()) continue;
    link(a, dir, b);
    const Step cut = path[static_cast<size_t>(rng.below(static_cast<int>(path.size())))];
    unlink(cut.node, cut.dir);
    if (everyServerConnected()) return true;
    link(cut.node, cut.dir, linkTarget(cut.node, cut.dir));
    unlink(a, dir);
  }
  return false;
}

bool Network::addComputerNear(int cell, RandomSource& rng) {
  int a = nodeOfCell_[cell];
  if (a < 0) return false;
  int first = rng.below(4);
  for (int i = 0; i < 4; ++i) {
    int dir = (first + i) & 3;
    if (freeSquare(a, dir) < 0) continue;
    addPiece(Step{a, dir});
    return true;
  }
  return false;
}

bool Network::removeComputerAt(int cell) {
  int a = nodeOfCell_[cell];
  if (a < 0 || nodes_[a].isServer || !isSingleConnector(nodes_[a].links)) return false;
  int dir = 0;
  while (!(nodes_[a].links & (1 << dir))) ++dir;
  int parent = linkTarget(a, dir);
  if (parent < 0 || (nodes_[parent].isServer && isSingleConnector(nodes_[parent].links))) return false;
  unlink(a, dir);
  nodeOfCell_[cell] = -1;
  --used_;
  return true;
}

bool Network::repairNear(const std::vector<int>& cells, RandomSource& rng) {
  if (cells.empty()) return false;
  for (int attempt = 0; attempt < 12; ++attempt) {
    int cell = cells[static_cast<size_t>(rng.below(static_cast<int>(cells.size())))];
    int kind = rng.below(10);
    if (kind < 6 && swapLinkNear(cell, rng)) return true;
    if (kind >= 6 && kind < 8 && addComputerNear(cell, rng)) return true;
    if (kind >= 8 && removeComputerAt(cell)) return true;
  }
  for (int cell : cells)
    if (swapLinkNear(cell, rng) || removeComputerAt(cell) || addComputerNear(cell, rng)) return true;
  return false;
}

}  // namespace puzzles
