// End-to-end tests of taps on the board on the three screen layouts: which tile a tap turns at the
// board's edges, and the hotspot of the square screen. A puzzle solved by one turn tells, through its
// message, whether the tap turned its computer.
#include <gtest/gtest.h>

#include "e2e/game_device.h"

namespace e2e {
namespace {

// A puzzle solved by turning the computer at (x, y) once; the server sits to its left, or, for a
// computer in column 0, to its right.
TestPuzzle puzzleSolvedAt(int x, int y) {
  if (x > 0) return oneTurnPuzzle(x, y);
  TestPuzzle puzzle;
  puzzle.set(1, y - 1, 0x20);  // server, upper half
  puzzle.set(1, y, 0x38);      // lower half, facing left
  puzzle.set(0, y, 0x04);      // a computer facing down: one turn makes it face right
  return puzzle;
}

TEST(BoardTapsTest, ATapTurnsTheTileUnderItUpToTheBoardsEdges) {
  struct Case {
    std::string screen;
    int cellX, cellY;  // the computer that solves the puzzle
    int tapX, tapClientY;
    bool solves;
  };
  const std::vector<Case> cases = {
      // 320x240: 23 x 20 tiles from (0, 2); x 229 is column 9, x 230 column 10, off the board.
      {"320x240", 9, 3, 229, 2 + 3 * 20 + 10, true},
      {"320x240", 9, 3, 230, 2 + 3 * 20 + 10, false},
      // 320x240: the two pixel rows above the board still belong to row 0.
      {"320x240", 4, 0, 4 * 23 + 5, 0, true},
      {"320x240", 4, 0, 4 * 23 + 5, 1, true},
      // 240x320: 24 x 24 tiles from (0, 0); below row 8 (y >= 216) lies the panel.
      {"240x320", 3, 8, 3 * 24 + 5, 215, true},
      {"240x320", 3, 8, 3 * 24 + 5, 216, false},
      // 240x240: the board starts two pixels left of the screen, so x 0 and 1 are column 0.
      {"240x240", 0, 4, 0, 4 * 20 + 10, true},
      {"240x240", 1, 4, 21, 4 * 20 + 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen + " tap " + std::to_string(c.tapX) + "," + std::to_string(c.tapClientY));
    GameDevice device;
    TestPuzzle puzzle = c.cellY == 0 ? TestPuzzle{} : puzzleSolvedAt(c.cellX, c.cellY);
    if (c.cellY == 0) {
      // A computer in row 0 facing left, powered from below by a server whose top half faces up.
      puzzle.set(c.cellX, 0, 0x08).set(c.cellX, 1, 0x21).set(c.cellX, 2, 0x31);
    }
    device.writeDataFile("Taps.pdb", {puzzle});
    ASSERT_EQ(device.run({"tap " + std::to_string(c.tapX) + " " + std::to_string(clientTop + c.tapClientY),
                          "key RETURN"},
                         c.screen),
              0)
        << device.errors();
    EXPECT_EQ(countWithText(device.events("message box shown"), finalPuzzleText), c.solves ? 1 : 0);
  }
}

TEST(BoardTapsTest, TheHotspotShowsThePanelForFiveSecondsAndTheSameTapTurnsTheTileBeneath) {
  GameDevice device;
  // A cable at (9, 7), under the hotspot: turning it changes its tile and nothing else.
  TestPuzzle puzzle = oneTurnPuzzle(3, 3);
  puzzle.set(9, 7, 0x05);
  device.writeDataFile("Hotspot.pdb", {puzzle});
  const int tapY = clientTop + 150;
  ASSERT_EQ(device.run({"shot before.png", "tap 227 " + std::to_string(tapY), "shot popup.png", "wait 2000",
                        "tap 230 " + std::to_string(tapY), "wait 4000", "shot still.png", "wait 1100",
                        "shot after.png"},
                       "240x240"),
            0)
      << device.errors();
  const Screenshot before = device.shot("before.png"), popup = device.shot("popup.png");
  const Screenshot still = device.shot("still.png"), after = device.shot("after.png");
  ASSERT_EQ(before.width, 240);
  // The pop-up panel lies at client (-1, 136), over the lower board rows, 241 x 52.
  const int panelTop = clientTop + 136;
  EXPECT_FALSE(popup.sameArea(before, 0, panelTop, 200, panelTop + 52));
  // The second tap restarted the five seconds: four seconds later the panel is still up.
  EXPECT_TRUE(still.sameArea(popup, 0, panelTop, 200, panelTop + 52));
  // Gone after five seconds: the board is back, and the tile under the hotspot has turned.
  EXPECT_TRUE(after.sameArea(before, 0, clientTop, 200, clientTop + 180));
  EXPECT_FALSE(after.sameArea(before, 9 * 23 - 2, clientTop + 7 * 20, 9 * 23 + 21, clientTop + 8 * 20));
}

}  // namespace
}  // namespace e2e
