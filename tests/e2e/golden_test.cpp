// End-to-end golden screenshots: the game's screens on the headless device, decoded and compared
// pixel for pixel with the pictures kept in tests/e2e/golden/. A missing golden fails; to make new
// ones, run with CABLORA_UPDATE_GOLDEN=1, look at the pictures written there, and commit them.
#include <gtest/gtest.h>

#include "e2e/game_device.h"
#include "e2e/golden_picture.h"

namespace e2e {
namespace {

// A small board: a server powering a cable and a computer, a computer one turn from power at
// (2, 4), and unpowered cables elsewhere.
TestPuzzle goldenPuzzle() {
  TestPuzzle puzzle;
  puzzle.set(2, 2, 0x20);  // server, upper half
  puzzle.set(2, 3, 0x36);  // server, lower half: right and down
  puzzle.set(3, 3, 0x0A);  // cable left-right
  puzzle.set(4, 3, 0x08);  // computer facing left
  puzzle.set(2, 4, 0x02);  // computer facing right; one turn makes it face up
  puzzle.set(6, 6, 0x05).set(7, 6, 0x0F).set(1, 7, 0x03).set(8, 1, 0x0E).set(5, 0, 0x04);
  return puzzle;
}

struct Case {
  std::string golden;
  std::string screen;
  std::vector<std::string> script;  // ends with "shot screen.png"
};

TEST(GoldenTest, ScreensMatchTheirGoldenPictures) {
  const std::vector<Case> cases = {
      {"first_240x320.png", "240x320", {"shot screen.png"}},
      {"first_240x240.png", "240x240", {"shot screen.png"}},
      {"first_320x240.png", "320x240", {"shot screen.png"}},
      // The hotspot on the square screen opens the information pop-up.
      {"popup_240x240.png", "240x240", {"tap 230 176", "shot screen.png"}},
      // Turning the computer at (2, 4) solves the only puzzle; the final message is answered.
      {"solved_240x320.png", "240x320", {"tap 60 134", "key RETURN", "shot screen.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    GameDevice device;
    device.writeDataFile("Golden.pdb", {goldenPuzzle()});
    ASSERT_EQ(device.run(c.script, c.screen), 0) << device.errors();
    expectGolden(device, "screen.png", c.golden);
  }
}

}  // namespace
}  // namespace e2e
