// End-to-end test of tutorial pages opened on top of one another: closing the top page gives the
// page below it back its menu bar and keys, and the program still ends from its Game menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_device.h"

namespace e2e {
namespace {

constexpr Rgb kOrange{224, 128, 64};

// Pages are windows of the main window's class without a title.
const std::string kPageClass = "\"class\":\"{5A7C2E90-3B41-4F6D-8E12-9C0B7D4A6F35}\",\"title\":\"\"";

int countPages(const std::vector<std::string>& events) {
  int pages = 0;
  for (const std::string& line : events) pages += line.find(kPageClass) != std::string::npos ? 1 : 0;
  return pages;
}

// The first puzzle has a tutorial page, and a limit of one turn: two taps run out of turns, and OK
// restarts the puzzle, whose page opens on top of the ones before.
void writeOneTurnTutorialPuzzle(GameDevice& device) {
  TestPuzzle puzzle = oneTurnPuzzle(3, 3);
  puzzle.set(3, 3, 0x04);
  puzzle.turnLimit = 1;
  device.writeDataFile("Cablora.pdb", {puzzle});
}

TEST(NestedPagesTest, ClosingTheTopPageGivesThePageBelowItsCloseAndExitStillEndsTheGame) {
  GameDevice device;
  // The first puzzle of the standard file has a tutorial page; with a limit of one turn, the second
  // turn (tapped on the board above the page) runs out of turns, and OK restarts the puzzle, whose
  // page opens on top of the first one.
  writeOneTurnTutorialPuzzle(device);
  const std::vector<std::string> script = {
      tapOn(3, 3), tapOn(3, 3), "key RETURN",  // out of turns, answered OK
      "key F1",                                // Close of the top page
      "shot outer.png",
      "key F1",                                // Close of the page below it
      "shot closed.png",
      "choose Game/Exit",
      "shot after-exit.png",                   // never reached: the program has ended
  };
  ASSERT_EQ(device.run(script), 0) << device.errors();
  const std::vector<std::string> created = device.events("window created");
  const std::vector<std::string> destroyed = device.events("window destroyed");
  EXPECT_EQ(countPages(created), 2) << device.log();
  EXPECT_EQ(countPages(destroyed), 2) << device.log();
  // Both pages went before the main window, which went last.
  ASSERT_FALSE(destroyed.empty());
  EXPECT_EQ(destroyed.back().find(kPageClass), std::string::npos);
  EXPECT_EQ(countPages(std::vector<std::string>(destroyed.begin(), destroyed.begin() + 2)), 2) << device.log();
  EXPECT_GT(device.shot("outer.png").count(0, 159, 240, 160, kOrange), 200) << "the page below is still shown";
  EXPECT_EQ(device.shot("closed.png").count(0, 159, 240, 292, kOrange), 0);
  EXPECT_FALSE(device.exists("after-exit.png")) << "Exit did not end the game";
}

TEST(NestedPagesTest, SwitchingOffWithPagesThreeDeepClosesThemAllAndEndsTheGameWithItsSettingsWritten) {
  GameDevice device;
  writeOneTurnTutorialPuzzle(device);
  // Twice out of turns, each restart opening one more page; then the script ends: the device is
  // switched off.
  ASSERT_EQ(device.run({tapOn(3, 3), tapOn(3, 3), "key RETURN", tapOn(3, 3), tapOn(3, 3), "key RETURN"}), 0)
      << device.errors();
  const std::vector<std::string> destroyed = device.events("window destroyed");
  EXPECT_EQ(countPages(device.events("window created")), 3) << device.log();
  EXPECT_EQ(countPages(destroyed), 3) << device.log();
  ASSERT_FALSE(destroyed.empty());
  EXPECT_EQ(destroyed.back().find(kPageClass), std::string::npos) << "the main window goes last";
  EXPECT_TRUE(device.exists("cablora.cfg"));
}

}  // namespace
}  // namespace e2e
