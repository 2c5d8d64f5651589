// Tests of drawing one cell: which frame of the tile strip each cell byte shows, and where it lands.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/tile_frame_table.h"
#include "support/tile_test_canvas.h"

namespace {

// Checks each cell byte twice: through the table's function, and through the pixels that drawCell
// leaves.
TEST(TileFrameTable, FramesOfEveryState) {
  struct Case {
    uint8_t cell;
    int frame;
  };
  // The last cases show that the top two bits do not change the frame: 0xC5 and 0x45 give frame 5
  // as 0x05 does, and 0xFF gives 40 as 0x3F does.
  const Case cases[] = {
      {0x00, 0},  {0x05, 5},  {0x0F, 15}, {0x10, 0},  {0x11, 16}, {0x1F, 30}, {0x2E, 31},
      {0x2F, 32}, {0x20, 31}, {0x21, 32}, {0x3F, 40}, {0x31, 33}, {0x30, 33}, {0x32, 34},
      {0x3E, 40}, {0x3C, 39}, {0xC5, 5},  {0x45, 5},  {0xD1, 16}, {0xFF, 40},
  };
  TileTestCanvas canvas;
  for (const Case& c : cases) {
    EXPECT_EQ(tileFrameOf(Cell{c.cell}), c.frame) << std::hex << int(c.cell);
    Board board;
    canvas.attach(board);
    board.setCellAt(3, 7, Cell{c.cell});
    board.drawCell(canvas.surface(), 3, 7, CellFace::Contents);
    EXPECT_EQ(canvas.frameAt(3, 7), c.frame) << std::hex << int(c.cell);
  }
}

TEST(CellDrawing, BlankAlwaysDrawsTheEmptyTile) {
  TileTestCanvas canvas;
  for (uint8_t cell : {0x00, 0x1F, 0x2F, 0x3F, 0xC5}) {
    Board board;
    canvas.attach(board);
    // Every case expects frame 0, so without this wipe a tile left by the previous case would pass
    // for a new drawing.
    canvas.wipe();
    board.setCellAt(0, 0, Cell{cell});
    board.drawCell(canvas.surface(), 0, 0, CellFace::Blank);
    EXPECT_EQ(canvas.frameAt(0, 0), 0) << int(cell);
  }
}

TEST(CellDrawing, DrawsExactlyTheCellsTile) {
  // Corner and middle cells: the tile is filled, its neighbours and the margins stay untouched.
  const int cells[][2] = {{0, 0}, {9, 8}, {4, 5}, {9, 0}, {0, 8}};
  for (const auto& cell : cells) {
    // A new canvas for each cell starts wholly untouched, so a tile drawn for an earlier cell
    // cannot disturb the comparison.
    TileTestCanvas canvas;
    Board board;
    canvas.attach(board);
    board.setCellAt(cell[0], cell[1], Cell{0x13});
    board.drawCell(canvas.surface(), cell[0], cell[1], CellFace::Contents);
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 10; ++x) {
        // Cell 0x13 shows frame 18, counting on from 0x11 at frame 16. A neighbour touched by even
        // one pixel reads as Mixed, not NotDrawn, and fails.
        int expected = x == cell[0] && y == cell[1] ? 18 : TileTestCanvas::NotDrawn;
        EXPECT_EQ(canvas.frameAt(x, y), expected) << x << "," << y;
      }
    }
    EXPECT_TRUE(canvas.marginsUntouched());
  }
}

TEST(CellDrawing, WithoutATileStripNothingIsDrawn) {
  TileTestCanvas canvas;
  Board board;
  canvas.attach(board);
  // Cleared after attach, so the geometry stays valid and the missing strip is the only reason to
  // draw nothing.
  board.tileStrip = nullptr;
  board.drawCell(canvas.surface(), 0, 0, CellFace::Blank);
  EXPECT_EQ(canvas.frameAt(0, 0), TileTestCanvas::NotDrawn);
  EXPECT_TRUE(canvas.marginsUntouched());
}

}  // namespace
