// Tests of what a turn and a refresh draw, read back from the pixels of a memory surface whose tile
// strip has one solid colour per frame.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "board/board.h"
#include "board/tile_frame_table.h"
#include "board_builder.h"
#include "support/tile_test_canvas.h"

namespace {

using Drawn = std::map<std::pair<int, int>, int>;  // cell -> frame

// Every tile that was drawn since the last wipe, with the frame it shows.
Drawn drawnCells(const TileTestCanvas& canvas) {
  Drawn drawn;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 10; ++x) {
      int frame = canvas.frameAt(x, y);
      if (frame != TileTestCanvas::NotDrawn) drawn[{x, y}] = frame;
    }
  }
  return drawn;
}

int frameOf(uint8_t cell) { return tileFrameOf(Cell{cell}); }

// Server (0, 0)-(0, 1) sending power right along row 1, down column 3 to a computer at (3, 3).
Board chainBoard(const TileTestCanvas& canvas) {
  Board board = boardWith(
      StandardMode,
      {{0, 0, 0x20}, {0, 1, 0x32}, {1, 1, 0x0A}, {2, 1, 0x0A}, {3, 1, 0x0C}, {3, 2, 0x05}, {3, 3, 0x01}, {7, 7, 0x05}});
  canvas.attach(board);
  board.refresh(canvas.surface(), RefreshMode::AllCells);
  canvas.wipe();
  return board;
}

TEST(BoardRefresh, AllCellsDrawsEveryCellWithItsRecomputedPicture) {
  TileTestCanvas canvas;
  Board board = boardWith(StandardMode, {{0, 0, 0x20}, {0, 1, 0x32}, {1, 1, 0x08}, {8, 8, 0x14}});
  canvas.attach(board);
  board.refresh(canvas.surface(), RefreshMode::AllCells);
  Drawn drawn = drawnCells(canvas);
  EXPECT_EQ(drawn.size(), 90u);
  EXPECT_EQ(drawn.at({1, 1}), frameOf(0x18));  // now powered
  EXPECT_EQ(drawn.at({8, 8}), frameOf(0x04));  // stale power cleared
  EXPECT_EQ(drawn.at({0, 0}), frameOf(0x20));
  EXPECT_EQ(drawn.at({5, 5}), 0);
  EXPECT_TRUE(canvas.marginsUntouched());
}

TEST(BoardRefresh, ChangedCellsDrawsNothingWhenPowerStaysAsItWas) {
  TileTestCanvas canvas;
  Board board = chainBoard(canvas);
  board.refresh(canvas.surface(), RefreshMode::ChangedCells);
  EXPECT_TRUE(drawnCells(canvas).empty());
}

TEST(BoardRefresh, ChangedCellsDrawsTheCellsWhosePowerChanged) {
  TileTestCanvas canvas;
  Board board = chainBoard(canvas);
  board.setCellAt(1, 1, Cell{0x15});  // the link next to the server turned away, behind the board's back
  board.refresh(canvas.surface(), RefreshMode::ChangedCells);
  Drawn expected = {{{1, 1}, frameOf(0x05)},
                    {{2, 1}, frameOf(0x0A)},
                    {{3, 1}, frameOf(0x0C)},
                    {{3, 2}, frameOf(0x05)},
                    {{3, 3}, frameOf(0x01)}};
  EXPECT_EQ(drawnCells(canvas), expected);
}

TEST(BoardRefresh, TurnThatBreaksAChainRedrawsTheTurnedCellAndEveryPieceThatLostPower) {
  TileTestCanvas canvas;
  Board board = chainBoard(canvas);
  ASSERT_TRUE(board.rotate(canvas.surface(), 2, 1));
  Drawn broken = {{{2, 1}, frameOf(0x05)}, {{3, 1}, frameOf(0x0C)}, {{3, 2}, frameOf(0x05)}, {{3, 3}, frameOf(0x01)}};
  EXPECT_EQ(drawnCells(canvas), broken);
  EXPECT_FALSE(board.isSolved());
  // The next turn joins the chain again: the same cells come back powered.
  canvas.wipe();
  ASSERT_TRUE(board.rotate(canvas.surface(), 2, 1));
  Drawn joined = {{{2, 1}, frameOf(0x1A)}, {{3, 1}, frameOf(0x1C)}, {{3, 2}, frameOf(0x15)}, {{3, 3}, frameOf(0x11)}};
  EXPECT_EQ(drawnCells(canvas), joined);
  EXPECT_TRUE(board.isSolved());
}

TEST(BoardRefresh, TurnOfAnUnlinkedPieceDrawsOnlyThatCell) {
  TileTestCanvas canvas;
  Board board = chainBoard(canvas);
  ASSERT_TRUE(board.rotate(canvas.surface(), 7, 7));
  Drawn expected = {{{7, 7}, frameOf(0x0A)}};
  EXPECT_EQ(drawnCells(canvas), expected);
}

TEST(BoardRefresh, TurnOfAnEmptySquareDrawsNothing) {
  TileTestCanvas canvas;
  Board board = chainBoard(canvas);
  EXPECT_FALSE(board.rotate(canvas.surface(), 5, 5));
  EXPECT_TRUE(drawnCells(canvas).empty());
}

TEST(BoardRefresh, ServerTurnDrawsBothHalves) {
  struct Case {
    const char* what;
    uint8_t mode;
    int topRow, bottomRow, turnedRow;
  };
  const Case cases[] = {
      {"turned at the top", StandardMode, 3, 4, 3},
      {"turned at the bottom", StandardMode, 3, 4, 4},
      {"split across the edges", WrapMode, 8, 0, 0},
  };
  for (const Case& c : cases) {
    TileTestCanvas canvas;
    Board board = boardWith(c.mode, {{5, c.topRow, 0x20}, {5, c.bottomRow, 0x3A}});
    board.setCellAt(5, c.topRow, Cell{0x20});
    canvas.attach(board);
    ASSERT_TRUE(board.rotate(canvas.surface(), 5, c.turnedRow)) << c.what;
    Drawn expected = {{{5, c.topRow}, frameOf(0x21)}, {{5, c.bottomRow}, frameOf(0x35)}};
    EXPECT_EQ(drawnCells(canvas), expected) << c.what;
  }
}

TEST(BoardRefresh, ServerTurnThatPowersAPieceDrawsItToo) {
  TileTestCanvas canvas;
  Board board = boardWith(StandardMode, {{5, 3, 0x20}, {5, 4, 0x31}, {6, 4, 0x08}});
  canvas.attach(board);
  board.refresh(canvas.surface(), RefreshMode::AllCells);
  canvas.wipe();
  ASSERT_TRUE(board.rotate(canvas.surface(), 5, 4));  // Up becomes Left: nothing linked yet
  ASSERT_TRUE(board.rotate(canvas.surface(), 5, 4));  // Left becomes Down
  canvas.wipe();
  ASSERT_TRUE(board.rotate(canvas.surface(), 5, 3));  // Down becomes Right: the computer is linked
  Drawn expected = {{{5, 3}, frameOf(0x20)}, {{5, 4}, frameOf(0x32)}, {{6, 4}, frameOf(0x18)}};
  EXPECT_EQ(drawnCells(canvas), expected);
}

}  // namespace
