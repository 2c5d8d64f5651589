// The puzzle toolchain's own model of one puzzle: mode, turn limit and 90 cell bytes row by row,
// with the game's rules for rotation, addressing and power, written for tools rather than for play.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "board/cell.h"
#include "board/puzzle_entry.h"

namespace puzzles {

// The board's size and the entry's bytes are the game's own (board/puzzle_entry.h).
constexpr int kColumns = PuzzleEntry::Columns;
constexpr int kRows = PuzzleEntry::Rows;
constexpr int kCells = kColumns * kRows;
constexpr int kEntrySize = sizeof(PuzzleEntry);

// Directions in connector-bit order: direction d is connector bit 1 << d.
constexpr int kDirUp = 0;
constexpr int kDirRight = 1;
constexpr int kDirDown = 2;
constexpr int kDirLeft = 3;

// The cell byte is the game's own (board/cell.h): the tools read it through the board's Cell.
constexpr uint8_t kUp = Cell::Up;
constexpr uint8_t kRight = Cell::Right;
constexpr uint8_t kDown = Cell::Down;
constexpr uint8_t kLeft = Cell::Left;
static_assert(kUp == 1 << kDirUp && kRight == 1 << kDirRight && kDown == 1 << kDirDown && kLeft == 1 << kDirLeft,
              "a direction names its connector bit");

constexpr uint8_t kUnpowered = Cell::Unpowered;
constexpr uint8_t kPowered = Cell::Powered;
constexpr uint8_t kServerTop = Cell::ServerTop;
constexpr uint8_t kServerBottom = Cell::ServerBottom;

constexpr int opposite(int dir) { return (dir + 2) & 3; }
constexpr uint8_t connectorsOf(uint8_t cell) { return Cell{cell}.connectors(); }
constexpr uint8_t stateOf(uint8_t cell) { return Cell{cell}.state(); }
constexpr bool isEmptyCell(uint8_t cell) { return Cell{cell}.isEmpty(); }
constexpr bool isServerHalf(uint8_t cell) { return Cell{cell}.isServer(); }
constexpr bool isSingleConnector(uint8_t set) {
  return set == kUp || set == kRight || set == kDown || set == kLeft;
}
// A quarter turn anticlockwise of a connector set, as the game turns a tile.
constexpr uint8_t rotateSet(uint8_t set) { return Cell{set}.rotated().connectors(); }
// The cell with another connector set; every other bit stays as it was.
constexpr uint8_t withConnectors(uint8_t cell, uint8_t set) { return Cell{cell}.withConnectors(set).byte; }
// A server's two squares from its connector set: the lower half holds the set, the top half carries
// only its Up bit.
constexpr uint8_t serverBottomCell(uint8_t set) {
  return Cell{}.withState(Cell::ServerBottom).withConnectors(set).byte;
}
constexpr uint8_t serverTopCell(uint8_t set) {
  return Cell{}.withState(Cell::ServerTop).withConnectors(set & kUp).byte;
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
