// The toolchain's puzzle model: addressing, the 92-byte entry and the game's power and win rules.
#include "tools/puzzles/puzzle.h"

namespace puzzles {

int connectorCount(uint8_t set) {
  return (set & 1) + ((set >> 1) & 1) + ((set >> 2) & 1) + ((set >> 3) & 1);
}

namespace {

// Every neighbour in both modes, worked out once: the solver and the generator ask for them in
// their inner loops.
struct NeighbourTable {
  int8_t next[2][kCells][4];
  NeighbourTable() {
    static constexpr int dx[4] = {0, 1, 0, -1};
    static constexpr int dy[4] = {-1, 0, 1, 0};
    for (int wrap = 0; wrap < 2; ++wrap)
      for (int cell = 0; cell < kCells; ++cell)
        for (int dir = 0; dir < 4; ++dir) {
          int x = cell % kColumns + dx[dir];
          int y = cell / kColumns + dy[dir];
          bool outside = x < 0 || x >= kColumns || y < 0 || y >= kRows;
          x = (x + kColumns) % kColumns;
          y = (y + kRows) % kRows;
          next[wrap][cell][dir] = static_cast<int8_t>(outside && !wrap ? -1 : y * kColumns + x);
        }
  }
};

const NeighbourTable kNeighbours;

}  // namespace

int neighbourOf(int cell, int dir, bool wrap) { return kNeighbours.next[wrap ? 1 : 0][cell][dir]; }

std::array<uint8_t, kEntrySize> toEntry(const Puzzle& puzzle) {
  std::array<uint8_t, kEntrySize> entry{};
  entry[0] = puzzle.mode;
  entry[1] = puzzle.turnLimit;
  for (int i = 0; i < kCells; ++i) entry[2 + i] = puzzle.cells[i];
  return entry;
}

Puzzle fromEntry(const uint8_t* entry) {
  Puzzle puzzle;
  puzzle.mode = entry[0];
  puzzle.turnLimit = entry[1];
  for (int i = 0; i < kCells; ++i) puzzle.cells[i] = entry[2 + i];
  return puzzle;
}

Puzzle asLoaded(const Puzzle& puzzle) {
  // Rows are stored top to bottom, so a top half written by its bottom half can be overwritten by
  // its own byte later only when the server is split across the bottom and top edges.
  Puzzle loaded = puzzle;
  for (int i = 0; i < kCells; ++i) {
    uint8_t b = puzzle.cells[i];
    loaded.cells[i] = b;
    if (stateOf(b) != kServerBottom) continue;
    int above = neighbourOf(i, kDirUp, puzzle.isWrapAround());
    if (above < 0) continue;
    loaded.cells[above] = withConnectors(loaded.cells[above], connectorsOf(b) & kUp);
  }
  return loaded;
}

std::array<bool, kCells> poweredCells(const Puzzle& loaded) {
  std::array<bool, kCells> powered{};
  const bool wrap = loaded.isWrapAround();
  int stack[kCells * 2];
  int top = 0;
  for (int i = 0; i < kCells; ++i) {
    if (stateOf(loaded.cells[i]) != kServerTop) continue;
    stack[top++] = i;
    // The fill also starts from the square below, which it powers when that is a piece: under a top
    // half without its lower half, that piece is fed by the server like its lower half would be.
    int below = neighbourOf(i, kDirDown, wrap);
    if (below >= 0) {
      if (!isServerHalf(loaded.cells[below])) powered[below] = true;
      stack[top++] = below;
    }
    while (top > 0) {
      int cell = stack[--top];
      uint8_t here = loaded.cells[cell];
      for (int dir = 0; dir < 4; ++dir) {
        if (!(here & (1 << dir))) continue;
        int next = neighbourOf(cell, dir, wrap);
        if (next < 0 || powered[next]) continue;
        uint8_t there = loaded.cells[next];
        if (stateOf(there) != kUnpowered && stateOf(there) != kPowered) continue;
        if (!(there & (1 << opposite(dir)))) continue;
        powered[next] = true;
        stack[top++] = next;
      }
    }
  }
  return powered;
}

bool isSolvedByGameRules(const Puzzle& puzzle) {
  Puzzle loaded = asLoaded(puzzle);
  std::array<bool, kCells> powered = poweredCells(loaded);
  for (int i = 0; i < kCells; ++i) {
    uint8_t b = loaded.cells[i];
    if (isServerHalf(b)) continue;
    if (isSingleConnector(connectorsOf(b)) && !powered[i]) return false;
  }
  return true;
}

}  // namespace puzzles
