// End-to-end tests of the game flow's quieter promises: a refused start, a turn on an empty square,
// what every start resets, and the progress file after the solved flow's answers.
#include <gtest/gtest.h>

#include "e2e/game_device.h"

namespace e2e {
namespace {

// Whether the two shots show the same client area (board and panel) on the 240x320 screen.
bool sameClientArea(const Screenshot& a, const Screenshot& b) {
  return a.width == 240 && b.width == 240 && a.sameArea(b, 0, clientTop, 240, clientBottom);
}

TEST(GameFlowMoreTest, AStartRefusedAtStartUpChangesNothingUntilAPuzzleIsPicked) {
  GameDevice device;
  device.writeDataFile("Refused.pdb", {oneTurnPuzzle(3, 3)});
  device.writeProgress("Refused.sav", 5, {});
  const std::vector<uint8_t> written = device.readFile("Refused.sav");
  // The saved index is beyond the one puzzle: no puzzle starts, and taps and the action key turn nothing.
  ASSERT_EQ(device.run({"shot before.png", tapOn(3, 3), "key RETURN", tapOn(2, 3), "shot after.png"}), 0)
      << device.errors();
  EXPECT_TRUE(sameClientArea(device.shot("before.png"), device.shot("after.png")));
  EXPECT_TRUE(device.events("message box shown").empty());
  EXPECT_EQ(device.readFile("Refused.sav"), written);

  // Picking the puzzle from the menu starts it and saves its index.
  ASSERT_EQ(device.run({"shot refused.png", "choose Puzzle/Puzzle 1", "shot started.png"}), 0) << device.errors();
  EXPECT_FALSE(sameClientArea(device.shot("refused.png"), device.shot("started.png")));
  const std::vector<uint8_t> progress = device.readFile("Refused.sav");
  ASSERT_EQ(progress.size(), 40u);
  EXPECT_EQ(savedIndexOf(progress), 0u);
}

TEST(GameFlowMoreTest, ATurnOnAnEmptySquareCostsNothing) {
  GameDevice device;
  device.writeDataFile("Empty.pdb", {oneTurnPuzzle(3, 3)});
  // (7, 7) is empty; the server at (2, 3) is a piece whose turn counts.
  ASSERT_EQ(device.run({"shot before.png", tapOn(7, 7), "shot empty.png", tapOn(2, 3), "shot turned.png"}), 0)
      << device.errors();
  const Screenshot before = device.shot("before.png"), empty = device.shot("empty.png"), turned = device.shot("turned.png");
  ASSERT_EQ(before.width, 240);
  // The panel lies below the nine rows of the board.
  const int panelTop = clientTop + 9 * 24;
  EXPECT_TRUE(before.sameArea(empty, 0, panelTop, 240, clientBottom));
  EXPECT_TRUE(sameClientArea(before, empty));
  // The counted turn shows in the panel, so the comparison above could see one.
  EXPECT_FALSE(empty.sameArea(turned, 0, panelTop, 240, clientBottom));
}

TEST(GameFlowMoreTest, EveryStartResetsTheTurnCounterAndTheCursor) {
  const std::vector<TestPuzzle> puzzles = {oneTurnPuzzle(3, 3), oneTurnPuzzle(6, 2)};
  // A fresh start of puzzle 2, resumed from the progress file.
  GameDevice fresh;
  fresh.writeDataFile("Reset.pdb", puzzles);
  fresh.writeProgress("Reset.sav", 1, {});
  ASSERT_EQ(fresh.run({"shot fresh.png"}), 0) << fresh.errors();
  const Screenshot expected = fresh.shot("fresh.png");

  struct Case {
    std::string name;
    std::vector<std::string> script;
  };
  const std::vector<Case> cases = {
      // Turns of the server and a moved cursor, then puzzle 2 from the menu.
      {"menu", {tapOn(2, 3), tapOn(2, 3), tapOn(2, 2), "key LEFT", "key UP", "key UP", "choose Puzzle/Puzzle 2"}},
      // A moved cursor and a turn of the server, four turns back, the solving turn, and Yes.
      {"move on",
       {"key RIGHT", "key DOWN", tapOn(2, 3), tapOn(2, 3), tapOn(2, 3), tapOn(2, 3), tapOn(3, 3), "key RETURN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDevice device;
    device.writeDataFile("Reset.pdb", puzzles);
    std::vector<std::string> script = c.script;
    script.push_back("shot after.png");
    ASSERT_EQ(device.run(script), 0) << device.errors();
    EXPECT_TRUE(sameClientArea(device.shot("after.png"), expected));
    EXPECT_EQ(savedIndexOf(device.readFile("Reset.sav")), 1u);
  }
}

TEST(GameFlowMoreTest, NoAfterSolvingKeepsTheSolvedPuzzleAsTheSavedOne) {
  GameDevice device;
  device.writeDataFile("Twenty.pdb", std::vector<TestPuzzle>(20, oneTurnPuzzle(3, 3)));
  device.writeProgress("Twenty.sav", 12, {0, 1, 2, 3, 4});
  ASSERT_EQ(device.run({tapOn(3, 3), "key ESCAPE"}), 0) << device.errors();
  const auto shown = device.events("message box shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(hasField(shown[0], "text", moveOnText));
  const std::vector<uint8_t> progress = device.readFile("Twenty.sav");
  ASSERT_EQ(progress.size(), 40u);
  EXPECT_EQ(savedIndexOf(progress), 12u);
  EXPECT_TRUE(isSolvedIn(progress, 12));
  EXPECT_FALSE(isSolvedIn(progress, 13));
}

TEST(GameFlowMoreTest, YesStartsTheNextPuzzleEvenWhenItsMenuItemIsGreyed) {
  GameDevice device;
  device.writeDataFile("Locked.pdb", std::vector<TestPuzzle>(20, oneTurnPuzzle(3, 3)));
  // Two of block 0 solved, and puzzle 10 (index 9) resumed: solving it makes three, so block 1 stays locked.
  device.writeProgress("Locked.sav", 9, {0, 1});
  ASSERT_EQ(device.run({tapOn(3, 3), "key RETURN", "key F2", "key ESCAPE"}), 0) << device.errors();
  const auto menus = device.events("menu opened");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_NE(menus[0].find("{\"id\":50010,\"text\":\"Puzzle 11\",\"checked\":false,\"greyed\":true"), std::string::npos);
  const std::vector<uint8_t> progress = device.readFile("Locked.sav");
  ASSERT_EQ(progress.size(), 40u);
  EXPECT_EQ(savedIndexOf(progress), 10u);
  EXPECT_TRUE(isSolvedIn(progress, 9));
}

}  // namespace
}  // namespace e2e
