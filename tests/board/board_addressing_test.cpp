// Tests of cell addressing in both modes and of filling the board from a puzzle entry.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

#include "board/board.h"
#include "board_builder.h"
#include "support/test_seed.h"

namespace {

// Every cell a distinct byte, so an address can be read back as the cell it names.
Board numberedBoard(uint8_t mode) {
  Board board;
  board.mode = mode;
  // Numbers run from 1 to 90, so no cell on the board holds 0, the byte expected off the board.
  for (int i = 0; i < Board::CellCount; ++i) board.cells[i] = Cell{static_cast<uint8_t>(i + 1)};
  return board;
}

// Indexes the storage directly instead of calling cellAt, so expected values don't depend on the
// addressing under test: (9, 8) is 9 * 9 + 8 = 89, holding byte 90.
uint8_t byteOfCell(const Board& board, int x, int y) { return board.cells[x * Board::Rows + y].byte; }

TEST(BoardAddressing, CellsAreStoredColumnByColumn) {
  Board board = numberedBoard(StandardMode);
  EXPECT_EQ(board.cellAt(0, 1).byte, 2);
  EXPECT_EQ(board.cellAt(1, 0).byte, 10);
  EXPECT_EQ(board.cellAt(9, 8).byte, 90);
}

TEST(BoardAddressing, StandardModeOffBoardIsTheOutsideCell) {
  Board board = numberedBoard(StandardMode);
  Board untouched = board;
  // Unchecked, (4, 9) would give index 45, which is really cell (5, 0), and (4, -1) would give 35,
  // cell (3, 8). The extreme values would leave the array altogether.
  const int addresses[][2] = {{-1, 0}, {10, 3}, {4, 9}, {4, -1}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};
  for (const auto& address : addresses) {
    EXPECT_EQ(board.cellAt(address[0], address[1]).byte, 0) << address[0] << "," << address[1];
    // The write has to vanish: if the outside cell kept 0xFF, the next off-board read would return
    // it.
    board.setCellAt(address[0], address[1], Cell{0xFF});
    EXPECT_EQ(board.cellAt(address[0], address[1]).byte, 0) << address[0] << "," << address[1];
  }
  EXPECT_EQ(std::memcmp(board.cells, untouched.cells, sizeof board.cells), 0);
}

TEST(BoardAddressing, WrapAroundJoinsOppositeEdges) {
  struct Case {
    int x, y;
    int column, row;
  };
  // Columns wrap by 10 and rows by 9. INT_MIN leaves remainder -8 by 10, so column 2, and -2 by 9,
  // so row 7; INT_MAX leaves 7 and 1.
  const Case cases[] = {
      {-1, 0, 9, 0}, {10, 9, 0, 0},      {-11, -10, 9, 8},   {23, 20, 3, 2},     {-10, -9, 0, 0},    {11, -1, 1, 8},
      {9, 8, 9, 8},  {INT_MIN, 0, 2, 0}, {INT_MAX, 0, 7, 0}, {0, INT_MIN, 0, 7}, {0, INT_MAX, 0, 1},
  };
  Board board = numberedBoard(WrapMode);
  for (const Case& c : cases) {
    EXPECT_EQ(board.cellAt(c.x, c.y).byte, byteOfCell(board, c.column, c.row)) << c.x << "," << c.y;
  }
}

TEST(BoardAddressing, WrapAroundIsFloorModuloForAnyValue) {
  const unsigned seed = support::testSeed();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> any(INT_MIN, INT_MAX);
  Board board = numberedBoard(WrapMode);
  for (int i = 0; i < 2000; ++i) {
    int32_t x = any(random), y = any(random);
    // C++ remainders take the dividend's sign, so 10 is added and the remainder taken again: -11
    // gives -1, then 9. The 64-bit type keeps this reference formula clear of overflow at the
    // range's ends.
    int column = static_cast<int>(((int64_t{x} % 10) + 10) % 10);
    int row = static_cast<int>(((int64_t{y} % 9) + 9) % 9);
    ASSERT_EQ(board.cellAt(x, y).byte, byteOfCell(board, column, row)) << x << "," << y << " seed " << seed;
  }
}

TEST(BoardAddressing, WritesInWrapModeLandOnTheWrappedCell) {
  Board board = numberedBoard(WrapMode);
  board.setCellAt(-1, -1, Cell{0xAB});
  // (-1, -1) wraps on both axes at once, to the last cell.
  EXPECT_EQ(byteOfCell(board, 9, 8), 0xAB);
}

TEST(BoardAddressing, OnlyTheLowTwoModeBitsChooseWrapAround) {
  const struct {
    uint8_t mode;
    bool wraps;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {0xFC, false}, {0xFD, true}};
  for (const auto& c : cases) {
    Board board = numberedBoard(c.mode);
    EXPECT_EQ(board.isWrapAround(), c.wraps) << int(c.mode);
    EXPECT_EQ(board.cellAt(-1, 0).byte, c.wraps ? byteOfCell(board, 9, 0) : 0) << int(c.mode);
  }
}

TEST(BoardLoading, NewBoardIsEmpty) {
  Board board;
  EXPECT_EQ(board.mode, 0);
  EXPECT_EQ(board.turnLimit, 0);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(board.cellAt(x, y).byte, 0);
}

TEST(BoardLoading, EntryBytesArriveRowByRow) {
  PuzzleEntry entry{};
  entry.mode = 0x42;
  entry.turnLimit = 17;
  // Bits 0x30 stay clear, so no byte reads as a server's bottom half and loading alters no
  // neighbour. The three cells compared below hold 0x4A, 0x41 and 0x49; a copy without the change
  // from row to column order would put 0x41 in cells[1].
  for (int i = 0; i < 90; ++i) entry.cells[i] = static_cast<uint8_t>(0x40 | (i % 16));
  Board board;
  board.loadEntry(entry);
  EXPECT_EQ(board.mode, 0x42);
  EXPECT_EQ(board.turnLimit, 17);
  // Entry offset 2 + 10 is the first cell of row 1 (cells index 1); offset 3 is (1, 0), index 9.
  EXPECT_EQ(board.cells[1].byte, entry.cells[10]);
  EXPECT_EQ(board.cells[9].byte, entry.cells[1]);
  EXPECT_EQ(board.cellAt(9, 8).byte, entry.cells[89]);
}

TEST(BoardLoading, ServerBottomGivesItsUpBitToTheTopHalf) {
  struct Case {
    uint8_t top, bottom, topAfter;
  };
  // The top half keeps its high four bits and its connectors are replaced by the bottom's Up bit
  // alone: 0xEE over 0x3F becomes 0xE0 | 0x01 = 0xE1. In the last case 0xF1 still counts as a
  // bottom half despite its high bits.
  const Case cases[] = {{0x2F, 0x34, 0x20}, {0x2F, 0x35, 0x21}, {0xEE, 0x3F, 0xE1}, {0x20, 0xF1, 0x21}};
  for (const Case& c : cases) {
    Board board = boardWith(StandardMode, {{3, 4, c.top}, {3, 5, c.bottom}});
    EXPECT_EQ(board.cellAt(3, 4).byte, c.topAfter) << std::hex << int(c.top) << " over " << int(c.bottom);
    EXPECT_EQ(board.cellAt(3, 5).byte, c.bottom);
  }
}

TEST(BoardLoading, ServerBottomInRowZero) {
  // Standard mode: the copy goes to the outside cell and changes nothing.
  Board standard = boardWith(StandardMode, {{2, 0, 0x35}, {2, 8, 0x2E}});
  EXPECT_EQ(standard.cellAt(2, 8).byte, 0x2E);
  // Wrap-around: the copy lands on row 8, which that row's own byte then overwrites.
  Board wrapped = boardWith(WrapMode, {{2, 0, 0x35}, {2, 8, 0x2E}});
  EXPECT_EQ(wrapped.cellAt(2, 8).byte, 0x2E);
  EXPECT_EQ(wrapped.cellAt(2, 0).byte, 0x35);
}

TEST(BoardLoading, LoadingChangesNoGeometryAndComputesNoPower) {
  Board board;
  board.originX = 7;
  board.tileWidth = 24;
  // A power computation would show in two places: the computer at (1, 1), facing the server's
  // Right connector, would become 0x18, and the unlinked powered one at (5, 5) would drop to 0x01.
  board.loadEntry(entryWith(StandardMode, {{0, 0, 0x20}, {0, 1, 0x32}, {1, 1, 0x08}, {5, 5, 0x11}}));
  EXPECT_EQ(board.originX, 7);
  EXPECT_EQ(board.tileWidth, 24);
  EXPECT_EQ(board.cellAt(1, 1).byte, 0x08);
  EXPECT_EQ(board.cellAt(5, 5).byte, 0x11);
}

}  // namespace
