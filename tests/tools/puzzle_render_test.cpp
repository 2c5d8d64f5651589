// Tests of the puzzle pictures: each square is the frame of the game's tile strip that the frame
// table names for its cell, with power recomputed.
#include <gtest/gtest.h>

#include <stb_image.h>

#include "tests/tools/puzzle_boards.h"
#include "tools/puzzles/pack_files.h"
#include "tools/puzzles/png_render.h"

namespace puzzles {
namespace {

TEST(PuzzleRender, FrameTable) {
  struct Case {
    uint8_t cell;
    int frame;
  };
  // The low four bits are the connectors: Up 1, Right 2, Down 4, Left 8. Unpowered cells use them
  // as the frame and powered ones add 15, so 0x1F gives 30. A server's lower half gives 33 plus
  // half its bits, dropping Up: 0x3A gives 33 + 5 = 38.
  const Case cases[] = {{0x00, 0}, {0x05, 5}, {0x0F, 15}, {0x10, 0}, {0x11, 16}, {0x1F, 30},
                        {0x20, 31}, {0x21, 32}, {0x30, 33}, {0x31, 33}, {0x3A, 38}, {0x3F, 40}, {0x45, 5}};
  // The braces turn the byte into an int, which prints as a number and not as a character.
  for (const Case& c : cases) EXPECT_EQ(tileFrame(c.cell), c.frame) << int{c.cell};
}

TEST(PuzzleRender, SquaresAreTheirFrames) {
  std::vector<uint8_t> strip, png;
  std::string error;
  ASSERT_TRUE(readFileBytes(std::string(CABLORA_SOURCE_DIR) + "/resources/art/tiles24.gif", strip, error)) << error;
  // A powered line to a computer and an unpowered computer beside it.
  Puzzle puzzle = testing::board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ╴ ╷ . . ."}});
  ASSERT_TRUE(renderPuzzlePng(puzzle, strip, png, error)) << error;

  int w = 0, h = 0, n = 0, sw = 0, sh = 0;
  // The last argument asks for three bytes per pixel whatever the file stores, so both pictures
  // can be compared byte by byte.
  uint8_t* picture = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 3);
  uint8_t* frames = stbi_load_from_memory(strip.data(), static_cast<int>(strip.size()), &sw, &sh, &n, 3);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(frames, nullptr);
  ASSERT_EQ(w, 240);
  ASSERT_EQ(h, 216);
  struct Square {
    int x, y, frame;
  };
  // The line's cells are powered: ─ is 15 + 10 = 25. The computer at column 6 faces down, so it
  // keeps its unpowered frame 4.
  const Square squares[] = {{0, 0, 0}, {3, 3, 31}, {3, 4, 34}, {4, 4, 15 + 0x0A}, {5, 4, 15 + 0x08}, {6, 4, 0x04}};
  for (const Square& sq : squares) {
    // Mismatches are counted first, so a wrong square gives one failure instead of up to 1728. The
    // strip is one frame wide, so frame 25 starts at pixel row 600; square 4,4 starts at row 96,
    // column 96.
    int mismatches = 0;
    for (int row = 0; row < 24; ++row)
      for (int col = 0; col < 24 * 3; ++col)
        mismatches += picture[((sq.y * 24 + row) * 240 + sq.x * 24) * 3 + col] !=
                      frames[((sq.frame * 24 + row) * 24) * 3 + col];
    EXPECT_EQ(mismatches, 0) << "square " << sq.x << "," << sq.y;
  }
  stbi_image_free(picture);
  stbi_image_free(frames);
}

TEST(PuzzleRender, RefusesAStripOfTheWrongShape) {
  std::vector<uint8_t> png;
  std::string error;
  EXPECT_FALSE(renderPuzzlePng(Puzzle{}, std::vector<uint8_t>{1, 2, 3}, png, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace puzzles
