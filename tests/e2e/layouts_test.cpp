// End-to-end tests of the three screen layouts: tiles land where the layout puts the board, copied
// pixel for pixel from the tile strip, and the panel's digits sit at the layout's offsets; a screen of
// any other size plays the 240x320 layout.
#include <gtest/gtest.h>

#include "e2e/game_device.h"

namespace e2e {
namespace {

// A picture decoded from the program's artwork.
Screenshot artwork(const std::string& name) {
  return decodeImage(std::string(CABLORA_SOURCE_DIR) + "/resources/art/" + name);
}

// Whether the screen shows the rectangle (sourceX, sourceY, width, height) of the picture at
// (x, y), over the part that lies on the screen.
bool shows(const Screenshot& screen, int x, int y, const Screenshot& picture, int sourceX, int sourceY, int width,
           int height) {
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      const int sx = x + dx, sy = y + dy;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
      if (!(screen.at(sx, sy) == picture.at(sourceX + dx, sourceY + dy))) return false;
    }
  }
  return true;
}

struct Layout {
  std::string screen;
  std::string strip;
  int tileWidth, tileHeight, originX, originY;
  std::vector<std::string> extraScript;  // what brings the panel into view
  int panelX, panelY, numberDX, numberDY;
};

TEST(LayoutsTest, TilesAndDigitsLandWhereTheLayoutPutsThem) {
  const std::vector<Layout> layouts = {
      {"240x320", "tiles24.gif", 24, 24, 0, 0, {}, 0, 216, 87, 9},
      {"240x240", "tiles23.gif", 23, 20, -2, 0, {"tap 230 170"}, -1, 136, 87, 9},
      {"320x240", "tiles23.gif", 23, 20, 0, 2, {}, 231, 1, 65, 26},
      // Any other size plays the 240x320 layout, on a larger screen and a smaller one, portrait or not.
      {"300x400", "tiles24.gif", 24, 24, 0, 0, {}, 0, 216, 87, 9},
      {"640x480", "tiles24.gif", 24, 24, 0, 0, {}, 0, 216, 87, 9},
      {"240x300", "tiles24.gif", 24, 24, 0, 0, {}, 0, 216, 87, 9},
  };
  const Screenshot digits = artwork("digits.gif");
  ASSERT_EQ(digits.width, 79);
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.screen);
    const Screenshot strip = artwork(layout.strip);
    ASSERT_EQ(strip.height, 42 * layout.tileHeight);
    GameDevice device;
    // Unpowered cables in the corners, empty tiles elsewhere (frame = connector set).
    TestPuzzle puzzle;
    puzzle.set(0, 0, 0x06).set(9, 0, 0x0C).set(0, 8, 0x03).set(9, 8, 0x09).set(4, 2, 0x0F);
    device.writeDataFile("Layout.pdb", {puzzle});
    std::vector<std::string> script = layout.extraScript;
    script.push_back("shot screen.png");
    ASSERT_EQ(device.run(script, layout.screen), 0) << device.errors();
    const Screenshot screen = device.shot("screen.png");

    struct Tile {
      int x, y, frame;
    };
    for (const Tile& tile : {Tile{0, 0, 6}, Tile{9, 0, 12}, Tile{0, 8, 3}, Tile{9, 8, 9}, Tile{4, 2, 15}, Tile{1, 1, 0}}) {
      // On the square screen the pop-up panel covers the lowest rows.
      if (layout.screen == "240x240" && tile.y >= 7) continue;
      EXPECT_TRUE(shows(screen, layout.originX + tile.x * layout.tileWidth,
                        clientTop + layout.originY + tile.y * layout.tileHeight, strip, 0, tile.frame * layout.tileHeight,
                        layout.tileWidth, layout.tileHeight))
          << "tile " << tile.x << "," << tile.y;
    }
    // The puzzle number 001: glyphs 0, 0, 1 of widths 8, 8, 7 from offsets 0, 0, 8 of the strip.
    const int x = layout.panelX + layout.numberDX, y = clientTop + layout.panelY + layout.numberDY;
    EXPECT_TRUE(shows(screen, x, y, digits, 0, 0, 8, 15));
    EXPECT_TRUE(shows(screen, x + 8, y, digits, 0, 0, 8, 15));
    EXPECT_TRUE(shows(screen, x + 16, y, digits, 8, 0, 7, 15));
  }
}

TEST(LayoutsTest, TheCursorOutlineSitsOnePixelInOnSmallTiles) {
  GameDevice device;
  device.writeDataFile("Layout.pdb", {TestPuzzle{}});
  ASSERT_EQ(device.run({"shot screen.png"}, "320x240"), 0) << device.errors();
  const Screenshot screen = device.shot("screen.png");
  // Tile (5, 4) of 23 x 20 from (0, 2): the outline covers columns 116..135 and rows 83..99.
  const int left = 5 * 23, top = clientTop + 2 + 4 * 20;
  const Rgb white{255, 255, 255};
  EXPECT_EQ(screen.at(left + 1, top + 1), white);
  EXPECT_EQ(screen.at(left + 20, top + 17), white);
  EXPECT_FALSE(screen.at(left + 21, top + 18) == white);
  EXPECT_FALSE(screen.at(left, top) == white);
}

}  // namespace
}  // namespace e2e
