// The puzzle solver. Boards without slack (every connector used, see README.md) are solved as
// patterns: each tile takes one orientation or, for a two-connector cable, "unpowered"; connectors
// must meet in pairs, links form no loop, join no two servers and leave no piece cut off. Boards
// with slack are counted by a plain bounded search that checks the game's own rule at every leaf.
#include "tools/puzzles/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "tools/puzzles/tile_graph.h"

namespace puzzles {

const char* verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Malformed: return "malformed";
    case Verdict::Unsolvable: return "unsolvable";
    case Verdict::Unique: return "unique";
    case Verdict::Several: return "several solutions";
    case Verdict::Undecided: return "undecided";
  }
  return "?";
}

namespace {

constexpr uint8_t kOffOption = 0x10;  // the domain bit of "unpowered" (orientation left free)
constexpr int kMaxEdges = 2 * kCells;
constexpr int8_t kUnknown = -1;

// The number of options in a domain of five bits.
constexpr auto kOptionCount = [] {
  std::array<uint8_t, 32> counts{};
  for (int d = 0; d < 32; ++d) counts[d] = static_cast<uint8_t>((d & 1) + ((d >> 1) & 1) + ((d >> 2) & 1) + ((d >> 3) & 1) + ((d >> 4) & 1));
  return counts;
}();

struct State {
  uint8_t domain[kCells];
  int8_t edge[kMaxEdges];
};

class PatternSolver {
 public:
  PatternSolver(const TileGraph& graph, long nodeLimit) : graph_(graph), nodeLimit_(nodeLimit) {
    tileCount_ = static_cast<int>(graph.tiles.size());
    edgeCount_ = static_cast<int>(graph.edges.size());
    for (int t = 0; t < tileCount_; ++t) {
      const Tile& tile = graph.tiles[t];
      for (int d = 0; d < 4; ++d) {
        withConnector_[t][d] = 0;
        for (int k = 0; k < tile.optionCount; ++k)
          if (tile.options[k] & (1 << d)) withConnector_[t][d] |= static_cast<uint8_t>(1 << k);
      }
    }
  }

  // Fills `root` with the starting domains; false when some tile has no possible orientation.
  bool initialState(State& root) const {
    std::fill(std::begin(root.edge), std::end(root.edge), kUnknown);
    for (int t = 0; t < tileCount_; ++t) {
      const Tile& tile = graph_.tiles[t];
      uint8_t domain = static_cast<uint8_t>((1 << tile.optionCount) - 1);
      if (tile.degree == 2 && !tile.isServer) domain |= kOffOption;
      for (int d = 0; d < 4; ++d)
        if (tile.edgeOf[d] < 0) domain &= static_cast<uint8_t>(~withConnector_[t][d]);
      root.domain[t] = domain;
      if (domain == 0) return false;
    }
    return true;
  }

  // Deduction to a fixed point. `changedTile` names the one tile whose domain changed since the
  // last fixed point, or -1 when every tile must be looked at.
  bool propagate(State& s, int changedTile = -1) {
    head_ = 0;
    queueSize_ = 0;
    for (int t = 0; t < tileCount_; ++t) queued_[t] = false;
    if (changedTile >= 0) enqueue(changedTile);
    else
      for (int t = 0; t < tileCount_; ++t) enqueue(t);
    for (;;) {
      if (!runQueue(s)) return false;
      bool changed = false;
      if (!globalPass(s, changed)) return false;
      if (!changed) return true;
    }
  }

  // Counts solutions up to 2; the first one found is kept in `first`.
  int search(State& s, int changedTile = -1) {
    if (++nodes_ > nodeLimit_) {
      aborted_ = true;
      return 0;
    }
    if (!propagate(s, changedTile)) return 0;
    int best = -1;
    int bestSize = 99;
    for (int t = 0; t < tileCount_; ++t) {
      int size = kOptionCount[s.domain[t]];
      if (size > 1 && size < bestSize) {
        best = t;
        bestSize = size;
      }
    }
    if (best < 0) return leaf(s);
    int found = 0;
    for (int k = 0; k < 5 && found < 2 && !aborted_; ++k) {
      uint8_t bit = static_cast<uint8_t>(1 << k);
      if (!(s.domain[best] & bit)) continue;
      State child = s;
      child.domain[best] = bit;
      found += search(child, best);
    }
    return std::min(found, 2);
  }

  long nodes() const { return nodes_; }
  bool aborted() const { return aborted_; }
  const State& first() const { return first_; }
  const State& second() const { return second_; }
  int solutionsSeen() const { return solutionsSeen_; }

 private:
  int leaf(const State& s) {
    ++solutionsSeen_;
    if (solutionsSeen_ == 1) first_ = s;
    else if (solutionsSeen_ == 2) second_ = s;
    for (int t = 0; t < tileCount_; ++t)
      if (s.domain[t] == kOffOption) return 2;  // an unpowered cable turns freely
    return 1;
  }

  // A ring of tiles whose domains changed; each tile is in it at most once.
  void enqueue(int t) {
    if (queued_[t]) return;
    queued_[t] = true;
    queue_[(head_ + queueSize_) % kCells] = t;
    ++queueSize_;
  }

  bool restrict(State& s, int t, uint8_t keep) {
    uint8_t next = s.domain[t] & keep;
    if (next == s.domain[t]) return true;
    s.domain[t] = next;
    if (next == 0) return false;
    enqueue(t);
    return true;
  }

  bool setEdge(State& s, int e, bool link) {
    s.edge[e] = link ? 1 : 0;
    const Edge& edge = graph_.edges[e];
    uint8_t a = withConnector_[edge.tileA][edge.dirA];
    uint8_t b = withConnector_[edge.tileB][edge.dirB];
    if (link) return restrict(s, edge.tileA, a) && restrict(s, edge.tileB, b);
    return restrict(s, edge.tileA, static_cast<uint8_t>(~a)) &&
           restrict(s, edge.tileB, static_cast<uint8_t>(~b));
  }

  // An edge is decided as soon as one side must, or cannot, carry a connector there.
  bool reviseEdge(State& s, int e) {
    const Edge& edge = graph_.edges[e];
    uint8_t a = withConnector_[edge.tileA][edge.dirA];
    uint8_t b = withConnector_[edge.tileB][edge.dirB];
    uint8_t da = s.domain[edge.tileA];
    uint8_t db = s.domain[edge.tileB];
    bool canA = da & a, mustA = !(da & ~a);
    bool canB = db & b, mustB = !(db & ~b);
    if (!canA || !canB) return setEdge(s, e, false);
    if (mustA || mustB) return setEdge(s, e, true);
    return true;
  }

  bool runQueue(State& s) {
    while (queueSize_ > 0) {
      int t = queue_[head_];
      head_ = (head_ + 1) % kCells;
      --queueSize_;
      queued_[t] = false;
      const Tile& tile = graph_.tiles[t];
      for (int d = 0; d < 4; ++d) {
        int e = tile.edgeOf[d];
        if (e >= 0 && s.edge[e] == kUnknown && !reviseEdge(s, e)) return false;
      }
    }
    return true;
  }

  int find(int t) {
    while (parent_[t] != t) t = parent_[t] = parent_[parent_[t]];
    return t;
  }

  // Loops, joined servers and pieces cut off from every server, judged on the groups of tiles that
  // links already join.
  bool globalPass(State& s, bool& changed) {
    for (int t = 0; t < tileCount_; ++t) {
      parent_[t] = t;
      servers_[t] = graph_.tiles[t].isServer ? 1 : 0;
      frontier_[t] = 0;
      live_[t] = !(s.domain[t] & kOffOption);
      lastOpen_[t] = -1;
    }
    for (int e = 0; e < edgeCount_; ++e) {
      if (s.edge[e] != 1) continue;
      int a = find(graph_.edges[e].tileA), b = find(graph_.edges[e].tileB);
      if (a == b) return false;
      parent_[a] = b;
      servers_[b] += servers_[a];
      live_[b] = true;
      if (servers_[b] > 1) return false;
    }
    for (int t = 0; t < tileCount_; ++t)
      if (live_[t]) live_[find(t)] = true;
    for (int e = 0; e < edgeCount_; ++e) {
      if (s.edge[e] != kUnknown) continue;
      int a = find(graph_.edges[e].tileA), b = find(graph_.edges[e].tileB);
      if (a == b || (servers_[a] && servers_[b])) {
        if (!setEdge(s, e, false)) return false;
        changed = true;
        continue;
      }
      ++frontier_[a];
      ++frontier_[b];
      lastOpen_[a] = e;
      lastOpen_[b] = e;
    }
    for (int e = 0; e < edgeCount_; ++e) {
      if (s.edge[e] != kUnknown) continue;
      int a = find(graph_.edges[e].tileA), b = find(graph_.edges[e].tileB);
      if (!servers_[a] && !servers_[b] && frontier_[a] + frontier_[b] == 2) {
        if (!setEdge(s, e, false)) return false;
        changed = true;
      }
    }
    for (int t = 0; t < tileCount_; ++t) {
      if (find(t) != t || !live_[t] || servers_[t]) continue;
      if (frontier_[t] == 0) return false;
      if (frontier_[t] == 1 && s.edge[lastOpen_[t]] == kUnknown) {
        if (!setEdge(s, lastOpen_[t], true)) return false;
        changed = true;
      }
    }
    return true;
  }

  const TileGraph& graph_;
  long nodeLimit_;
  long nodes_ = 0;
  bool aborted_ = false;
  int tileCount_ = 0;
  int edgeCount_ = 0;
  uint8_t withConnector_[kCells][4];
  int queue_[kCells];
  bool queued_[kCells] = {};
  int head_ = 0;
  int queueSize_ = 0;
  int parent_[kCells];
  int servers_[kCells];
  int frontier_[kCells];
  int lastOpen_[kCells];
  bool live_[kCells];
  State first_{};
  State second_{};
  int solutionsSeen_ = 0;
};

// Writes the orientation chosen by each tile's option into the cells; an unpowered cable keeps its
// start orientation, which is as good as any other.
Puzzle applyOptions(const Puzzle& puzzle, const TileGraph& graph, const uint8_t* choice) {
  Puzzle out = puzzle;
  for (size_t t = 0; t < graph.tiles.size(); ++t) {
    const Tile& tile = graph.tiles[t];
    uint8_t set = choice[t] < tile.optionCount ? tile.options[choice[t]] : tile.start;
    setTileConnectors(out, tile, set);
  }
  return out;
}

void chosenOptions(const TileGraph& graph, const uint8_t* domain, uint8_t* choice) {
  for (size_t t = 0; t < graph.tiles.size(); ++t)
    choice[t] = domain[t] == kOffOption ? 4 : static_cast<uint8_t>(std::countr_zero(
                                                  static_cast<unsigned>(domain[t])));
}

void solveStrict(const Puzzle& puzzle, const TileGraph& graph, const SolveOptions& options,
                 SolveResult& result) {
  auto solver = std::make_unique<PatternSolver>(graph, options.nodeLimit);
  State root;
  if (!solver->initialState(root)) {
    result.verdict = Verdict::Unsolvable;
    return;
  }
  State afterDeduction = root;
  bool consistent = solver->propagate(afterDeduction);
  if (consistent) {
    for (size_t t = 0; t < graph.tiles.size(); ++t)
      if (kOptionCount[afterDeduction.domain[t]] > 1)
        result.ambiguousCells.push_back(graph.tiles[t].cell);
    result.solvedByDeduction = result.ambiguousCells.empty();
  }
  int count = consistent ? solver->search(root) : 0;
  result.nodes = solver->nodes();
  uint8_t choice[kCells];
  if (solver->solutionsSeen() >= 1) {
    chosenOptions(graph, solver->first().domain, choice);
    result.solution = applyOptions(puzzle, graph, choice);
  }
  if (count >= 2) {
    result.verdict = Verdict::Several;
    result.ambiguousCells.clear();
    bool two = solver->solutionsSeen() >= 2;
    for (size_t t = 0; t < graph.tiles.size(); ++t)
      if (solver->first().domain[t] == kOffOption ||
          (two && solver->first().domain[t] != solver->second().domain[t]))
        result.ambiguousCells.push_back(graph.tiles[t].cell);
  } else if (solver->aborted()) {
    result.verdict = Verdict::Undecided;
  } else if (count == 1) {
    result.verdict = Verdict::Unique;
    result.ambiguousCells.clear();
    int turns = 0;
    for (size_t t = 0; t < graph.tiles.size(); ++t) turns += graph.tiles[t].turns[choice[t]];
    result.minimumTurns = turns;
  } else {
    result.verdict = Verdict::Unsolvable;
  }
}

// Boards with slack: every orientation is tried, pruned only where a computer faces a neighbour
// that cannot face it back; each complete board is judged by the game's own rule.
class SlackSearch {
 public:
  SlackSearch(const Puzzle& puzzle, const TileGraph& graph, long nodeLimit)
      : puzzle_(puzzle), graph_(graph), nodeLimit_(nodeLimit) {}

  int run() {
    choice_.assign(graph_.tiles.size(), 0);
    return descend(0);
  }
  bool aborted() const { return aborted_; }
  long nodes() const { return nodes_; }
  const std::vector<uint8_t>& first() const { return first_; }
  const std::vector<uint8_t>& second() const { return second_; }

 private:
  bool computerCanLink(int t, uint8_t set) const {
    const Tile& tile = graph_.tiles[t];
    int dir = std::countr_zero(static_cast<unsigned>(set));
    int e = tile.edgeOf[dir];
    if (e < 0) return false;
    const Edge& edge = graph_.edges[e];
    int other = edge.tileA == t ? edge.tileB : edge.tileA;
    int back = edge.tileA == t ? edge.dirB : edge.dirA;
    if (static_cast<size_t>(other) < static_cast<size_t>(t)) {
      return graph_.tiles[other].options[choice_[other]] & (1 << back);
    }
    return true;
  }

  // A decided neighbour of an earlier computer must face it back.
  bool earlierComputersStillLink(int t) const {
    const Tile& tile = graph_.tiles[t];
    for (int d = 0; d < 4; ++d) {
      int e = tile.edgeOf[d];
      if (e < 0) continue;
      const Edge& edge = graph_.edges[e];
      int other = edge.tileA == t ? edge.tileB : edge.tileA;
      int back = edge.tileA == t ? edge.dirB : edge.dirA;
      if (other >= t || !graph_.tiles[other].isComputer) continue;
      if (graph_.tiles[other].options[choice_[other]] == (1 << back) &&
          !(tile.options[choice_[t]] & (1 << d)))
        return false;
    }
    return true;
  }

  int descend(size_t t) {
    if (++nodes_ > nodeLimit_) {
      aborted_ = true;
      return 0;
    }
    if (t == graph_.tiles.size()) return judge();
    const Tile& tile = graph_.tiles[t];
    int found = 0;
    for (int k = 0; k < tile.optionCount && found < 2 && !aborted_; ++k) {
      choice_[t] = static_cast<uint8_t>(k);
      if (tile.isComputer && !computerCanLink(static_cast<int>(t), tile.options[k])) continue;
      if (!earlierComputersStillLink(static_cast<int>(t))) continue;
      found += descend(t + 1);
    }
    return found;
  }

  int judge() {
    Puzzle board = applyOptions(puzzle_, graph_, choice_.data());
    if (!isSolvedByGameRules(board)) return 0;
    if (first_.empty()) first_ = choice_;
    else if (second_.empty()) second_ = choice_;
    return 1;
  }

  const Puzzle& puzzle_;
  const TileGraph& graph_;
  long nodeLimit_;
  long nodes_ = 0;
  bool aborted_ = false;
  std::vector<uint8_t> choice_;
  std::vector<uint8_t> first_;
  std::vector<uint8_t> second_;
};

void solveWithSlack(const Puzzle& puzzle, const TileGraph& graph, const SolveOptions& options,
                    SolveResult& result) {
  SlackSearch search(puzzle, graph, options.nodeLimit);
  int count = search.run();
  result.nodes = search.nodes();
  if (!search.first().empty()) result.solution = applyOptions(puzzle, graph, search.first().data());
  if (count >= 2) {
    result.verdict = Verdict::Several;
    for (size_t t = 0; t < graph.tiles.size(); ++t)
      if (search.first()[t] != search.second()[t]) result.ambiguousCells.push_back(graph.tiles[t].cell);
  } else if (search.aborted()) {
    result.verdict = Verdict::Undecided;
  } else if (count == 1) {
    result.verdict = Verdict::Unique;
    int turns = 0;
    for (size_t t = 0; t < graph.tiles.size(); ++t) turns += graph.tiles[t].turns[search.first()[t]];
    result.minimumTurns = turns;
  } else {
    result.verdict = Verdict::Unsolvable;
  }
}

}  // namespace

SolveResult solvePuzzle(const Puzzle& puzzle, const SolveOptions& options) {
  SolveResult result;
  TileGraph graph = buildTileGraph(puzzle);
  if (!graph.problem.empty()) {
    result.verdict = Verdict::Malformed;
    result.problem = graph.problem;
    return result;
  }
  if (graph.budget < 0) {
    // Every piece that carries power uses one connector per link and needs at least one link
    // more than it gives away, so too few connectors can never power them all.
    result.verdict = Verdict::Unsolvable;
    return result;
  }
  if (graph.budget == 0) solveStrict(puzzle, graph, options, result);
  else solveWithSlack(puzzle, graph, options, result);
  return result;
}

}  // namespace puzzles
