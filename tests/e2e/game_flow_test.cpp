// End-to-end tests of the game flow: turns, the turn limit, the solved flow with its questions, the
// progress file, the Puzzle menu's check marks and locked blocks, tutorial pages and the transition.
#include <gtest/gtest.h>

#include "e2e/game_device.h"
#include "e2e/golden_picture.h"

namespace e2e {
namespace {

// A puzzle whose computer at (3, 3) needs three turns: it faces down, and faces left after three.
TestPuzzle threeTurnPuzzle(uint8_t turnLimit) {
  TestPuzzle puzzle = oneTurnPuzzle(3, 3);
  puzzle.set(3, 3, 0x04);
  puzzle.turnLimit = turnLimit;
  return puzzle;
}

TEST(GameFlowTest, TheTurnLimitLetsLimitTurnsPassAndTheNextEitherSolvesOrRestarts) {
  struct Case {
    uint8_t limit;
    int taps;
    int outOfTurns;  // how often the out-of-turns message shows
    int solved;      // how often the final message shows
  };
  const std::vector<Case> cases = {
      {0, 3, 0, 1},  // no limit
      {2, 3, 0, 1},  // turn 3 = limit + 1 solves: a success
      {1, 2, 1, 0},  // turn 2 = limit + 1 does not solve: out of turns, the puzzle restarts
      {1, 4, 2, 0},  // after the restart the count starts again from 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", taps " + std::to_string(c.taps));
    GameDevice device;
    device.writeDataFile("Limit.pdb", {threeTurnPuzzle(c.limit)});
    std::vector<std::string> script;
    for (int i = 0; i < c.taps; ++i) script.insert(script.end(), {tapOn(3, 3), "key RETURN"});
    ASSERT_EQ(device.run(script), 0) << device.errors();
    const auto shown = device.events("message box shown");
    EXPECT_EQ(countWithText(shown, outOfTurnsText), c.outOfTurns);
    EXPECT_EQ(countWithText(shown, finalPuzzleText), c.solved);
  }
}

TEST(GameFlowTest, SolvingAsksToMoveOnAndYesStartsTheNextPuzzleUntilTheLastSaysCongratulations) {
  GameDevice device;
  device.writeDataFile("Flow.pdb", {oneTurnPuzzle(3, 3), oneTurnPuzzle(6, 2)});
  ASSERT_EQ(device.run({tapOn(3, 3), "key RETURN", tapOn(6, 2), "key RETURN", tapOn(6, 2), "wait 10"}), 0)
      << device.errors();
  const auto shown = device.events("message box shown");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(hasField(shown[0], "text", moveOnText));
  EXPECT_NE(shown[1].find(finalPuzzleText), std::string::npos);
  // A solved puzzle takes no more turns, so the last tap showed nothing. The progress file names the
  // solved last puzzle and has both bits set.
  const std::vector<uint8_t> progress = device.readFile("Flow.sav");
  ASSERT_EQ(progress.size(), 40u);
  EXPECT_EQ(savedIndexOf(progress), 1u);
  EXPECT_EQ(progress[8], 0xC0);
}

TEST(GameFlowTest, NoLeavesTheSolvedPuzzleWhichTheNextStartResumes) {
  GameDevice device;
  device.writeDataFile("Flow.pdb", {oneTurnPuzzle(3, 3), oneTurnPuzzle(6, 2)});
  ASSERT_EQ(device.run({tapOn(3, 3), "key ESCAPE", tapOn(3, 3), "wait 10"}), 0) << device.errors();
  EXPECT_EQ(device.events("message box shown").size(), 1u);
  std::vector<uint8_t> progress = device.readFile("Flow.sav");
  EXPECT_EQ(savedIndexOf(progress), 0u);
  EXPECT_EQ(progress[8], 0x80);

  // The next run resumes the solved puzzle 0, and its start keeps what was solved.
  ASSERT_EQ(device.run({"wait 10"}), 0) << device.errors();
  progress = device.readFile("Flow.sav");
  EXPECT_EQ(savedIndexOf(progress), 0u);
  EXPECT_EQ(progress[8], 0x80);
}

TEST(GameFlowTest, ThePuzzleMenuChecksSolvedPuzzlesAndOpensABlockAfterFiveSolvesOfTheOneBefore) {
  GameDevice device;
  std::vector<TestPuzzle> puzzles(25, oneTurnPuzzle(3, 3));
  device.writeDataFile("Blocks.pdb", puzzles);
  device.writeProgress("Blocks.sav", 4, {0, 1, 2, 3});
  // Puzzle 5 (index 4) is resumed; solving it is the fifth solve of block 0.
  ASSERT_EQ(device.run({"key F2", "key ESCAPE", tapOn(3, 3), "key ESCAPE", "key F2", "key ESCAPE"}), 0)
      << device.errors();
  const auto menus = device.events("menu opened");
  ASSERT_EQ(menus.size(), 2u);
  const auto itemIs = [](const std::string& menu, int number, bool checked, bool greyed) {
    const std::string item = "{\"id\":" + std::to_string(50000 + number - 1) + ",\"text\":\"Puzzle " +
                             std::to_string(number) + "\",\"checked\":" + (checked ? "true" : "false") +
                             ",\"greyed\":" + (greyed ? "true" : "false");
    return menu.find(item) != std::string::npos;
  };
  EXPECT_TRUE(itemIs(menus[0], 1, true, false));
  EXPECT_TRUE(itemIs(menus[0], 5, false, false));
  EXPECT_TRUE(itemIs(menus[0], 11, false, true));
  EXPECT_TRUE(itemIs(menus[0], 25, false, true));
  EXPECT_TRUE(itemIs(menus[1], 5, true, false));
  EXPECT_TRUE(itemIs(menus[1], 11, false, false));
  EXPECT_TRUE(itemIs(menus[1], 20, false, false));
  EXPECT_TRUE(itemIs(menus[1], 21, false, true));
  EXPECT_TRUE(itemIs(menus[1], 25, false, true));
}

TEST(GameFlowTest, TheTutorialFilesShowAPageForTheirFirstFourUnsolvedPuzzles) {
  struct Case {
    std::string file;
    uint32_t savedIndex;
    std::vector<uint32_t> solved;
    bool showsPage;
  };
  const std::vector<Case> cases = {
      {"cablora01.pdb", 0, {}, true},   // the name is compared without regard to case
      {"Cablora.pdb", 3, {}, true},     // puzzle 4
      {"Cablora.pdb", 4, {}, false},    // puzzle 5 has no page
      {"Cablora.pdb", 2, {2}, false},   // solved: no page
      {"Other.pdb", 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " puzzle " + std::to_string(c.savedIndex + 1));
    GameDevice device;
    device.writeDataFile(c.file, std::vector<TestPuzzle>(6, oneTurnPuzzle(3, 3)));
    const std::string progress = c.file.substr(0, c.file.find('.')) + ".sav";
    device.writeProgress(progress, c.savedIndex, c.solved);
    ASSERT_EQ(device.run({"wait 10"}), 0) << device.errors();
    // The main window, and the page as a second window over the lower half of the screen.
    const auto created = device.events("window created");
    EXPECT_EQ(created.size(), c.showsPage ? 2u : 1u);
  }
}

// Each of the first four puzzles opens its own page: a golden picture each, and no two pages alike.
TEST(GameFlowTest, EachTutorialPuzzleOpensItsOwnPage) {
  std::vector<Screenshot> pages;
  for (uint32_t index = 0; index < 4; ++index) {
    const std::string golden = "tutorial" + std::to_string(index + 1) + "_240x320.png";
    SCOPED_TRACE(golden);
    GameDevice device;
    device.writeDataFile("Cablora.pdb", std::vector<TestPuzzle>(6, oneTurnPuzzle(3, 3)));
    device.writeProgress("Cablora.sav", index, {});
    ASSERT_EQ(device.run({"shot page.png"}), 0) << device.errors();
    expectGolden(device, "page.png", golden);
    pages.push_back(device.shot("page.png"));
  }
  // The pages cover the lower half of the screen, from row 159 down to the menu bar.
  for (size_t a = 0; a < pages.size(); ++a)
    for (size_t b = a + 1; b < pages.size(); ++b)
      EXPECT_FALSE(pages[a].sameArea(pages[b], 0, 159, 240, clientBottom)) << "puzzles " << a + 1 << " and " << b + 1;
}

// The order in which the transition reveals the board, the panel and the cursor: transition_frames_test.
TEST(GameFlowTest, EveryStartOfAPuzzleEndsOnTheSameScreenWithTheCursorOnItsTile) {
  GameDevice device;
  device.writeDataFile("Show.pdb", {oneTurnPuzzle(3, 3)});
  // Two runs of the same puzzle end on the same screen, whatever transition each drew.
  ASSERT_EQ(device.run({"shot first.png"}), 0) << device.errors();
  ASSERT_EQ(device.run({"choose Puzzle/Puzzle 1", "shot second.png"}), 0) << device.errors();
  const Screenshot first = device.shot("first.png"), second = device.shot("second.png");
  ASSERT_EQ(first.width, 240);
  EXPECT_TRUE(first.sameArea(second, 0, clientTop, 240, clientTop + 268));
  // The cursor outline stands on (5, 4): white pixels one in from the tile's top-left corner.
  EXPECT_EQ(first.at(5 * 24 + 1, clientTop + 4 * 24 + 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(first.at(5 * 24 + 21, clientTop + 4 * 24 + 21), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace e2e
