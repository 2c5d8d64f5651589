// The puzzle toolchain's own model of one puzzle: mode, turn limit and 90 cell bytes row by row,
// with the game's rules for rotation, addressing and power, written for tools rather than for play.
#pragma once

#include <array>
#include <cstdint>

namespace puzzles {

constexpr int kColumns = 10;
constexpr int kRows = 9;
constexpr int kCells = kColumns * kRows;
constexpr int kEntrySize = 2 + kCells;

// Directions in connector-bit order: Up 1, Right 2, Down 4, Left 8.
constexpr int kDirUp = 0;
constexpr int kDirRight = 1;
constexpr int kDirDown = 2;
constexpr int kDirLeft = 3;
constexpr uint8_t kUp = 1;
constexpr uint8_t kRight = 2;
constexpr uint8_t kDown = 4;
constexpr uint8_t kLeft = 8;

constexpr uint8_t kUnpowered = 0;
constexpr uint8_t kPowered = 1;
constexpr uint8_t kServerTop = 2;
constexpr uint8_t kServerBottom = 3;

constexpr int opposite(int dir) { return (dir + 2) & 3; }
constexpr uint8_t connectorsOf(uint8_t cell) { return cell & 0x0F; }
constexpr uint8_t stateOf(uint8_t cell) { return (cell >> 4) & 3; }
constexpr bool isEmptyCell(uint8_t cell) { return (cell & 0x3F) == 0; }
constexpr bool isServerHalf(uint8_t cell) { return stateOf(cell) >= kServerTop; }
constexpr bool isSingleConnector(uint8_t set) {
  return set == kUp || set == kRight || set == kDown || set == kLeft;
}
// A quarter turn anticlockwise: Up becomes Left, Right becomes Up, and so on.
constexpr uint8_t rotateSet(uint8_t set) {
  return static_cast<uint8_t>(((set >> 1) | ((set & 1) << 3)) & 0x0F);
}
int connectorCount(uint8_t set);

struct Puzzle {
  uint8_t mode = 0;
  uint8_t turnLimit = 0;
  std::array<uint8_t, kCells> cells{};  // index row * 10 + column, as in the data file

  bool isWrapAround() const { return (mode & 3) != 0; }
  uint8_t& at(int x, int y) { return cells[y * kColumns + x]; }
  uint8_t at(int x, int y) const { return cells[y * kColumns + x]; }
  bool operator==(const Puzzle&) const = default;
};

// The neighbour of a cell index in a direction, or -1 off the board in standard mode.
int neighbourOf(int cell, int dir, bool wrap);

// The 92-byte data-file entry and back.
std::array<uint8_t, kEntrySize> toEntry(const Puzzle& puzzle);
Puzzle fromEntry(const uint8_t* entry);

// The cells as the game holds them after loading: every server top takes its bottom half's Up bit.
Puzzle asLoaded(const Puzzle& puzzle);

// The game's power rule on loaded cells: true for each cell the servers reach through matching
// connectors, never entering a server half or a cell already reached.
std::array<bool, kCells> poweredCells(const Puzzle& loaded);

// The game's win rule: after loading and recomputing power, every computer is powered.
bool isSolvedByGameRules(const Puzzle& puzzle);

}  // namespace puzzles
