// End-to-end tests of the help pages on the headless device: the tutorial page of the first puzzle
// and the About page, where they sit on each screen, their orange frame and white view, scrolling,
// the link, and "Close".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_device.h"
#include "e2e/golden_picture.h"

namespace {

using e2e::Rgb;
using e2e::Screenshot;

constexpr Rgb kOrange{224, 128, 64};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kLinkBlue{0, 0, 0xCC};

// A run of the game in a fresh folder holding the standard data file, with no progress yet, so the
// first puzzle starts with its tutorial page.
class GameRun : public e2e::GameDevice {
 public:
  GameRun() { copyShippedPack("Cablora.pdb"); }
};

std::string windowDestroyed(int left, int top, int width, int height) {
  return "\"window destroyed\",\"class\":\"{5A7C2E90-3B41-4F6D-8E12-9C0B7D4A6F35}\",\"title\":\"\",\"left\":" +
         std::to_string(left) + ",\"top\":" + std::to_string(top) + ",\"width\":" + std::to_string(width) +
         ",\"height\":" + std::to_string(height) + "}";
}

// The menu bar is 26 pixels high on every screen.
constexpr int kMenuHeight = 26;

TEST(HelpPagesTest, TutorialPageCoversTheLowerHalfUntilClosed) {
  GameRun game;
  ASSERT_EQ(game.run({"shot page.png", "key F1", "shot closed.png"}), 0);
  // Portrait: left 0, top 159, 240 wide, 159 - M high; "Close" ends it.
  EXPECT_NE(game.log().find(windowDestroyed(0, 159, 240, 159 - kMenuHeight)), std::string::npos) << game.log();
  const Screenshot page = game.shot("page.png");
  ASSERT_EQ(page.width, 240);
  const int bottom = 159 + 159 - kMenuHeight;
  for (auto [x, y] : {std::pair{0, 159}, {239, 159}, {2, bottom - 1}, {237, bottom - 2}}) EXPECT_EQ(page.at(x, y), kOrange) << x << "," << y;
  // The view, 4 pixels inside with its one-pixel frame, is white paper with black text at its top.
  EXPECT_EQ(page.at(10, 165), kWhite);
  EXPECT_GT(page.count(9, 168, 120, 180, kBlack), 20);
  EXPECT_NE(page.at(120, 150), kOrange);  // the board above stays in view
  const Screenshot closed = game.shot("closed.png");
  EXPECT_EQ(closed.count(0, 159, 240, bottom, kOrange), 0);
}

TEST(HelpPagesTest, TutorialPageOnLandscapeIs318Wide) {
  GameRun game;
  ASSERT_EQ(game.run({"shot page.png", "key F1"}, "320x240"), 0);
  EXPECT_NE(game.log().find(windowDestroyed(0, 120, 318, 120 - kMenuHeight)), std::string::npos) << game.log();
  const Screenshot page = game.shot("page.png");
  ASSERT_EQ(page.width, 320);
  EXPECT_EQ(page.at(0, 121), kOrange);
  EXPECT_EQ(page.at(317, 121), kOrange);
  EXPECT_NE(page.at(318, 121), kOrange);
  EXPECT_NE(page.at(319, 121), kOrange);
}

TEST(HelpPagesTest, AboutPageSitsInTheMiddleWithItsViewInside) {
  GameRun game;
  ASSERT_EQ(game.run({"key F1", "choose Game/About", "shot about.png", "key F1", "shot closed.png"}), 0);
  EXPECT_NE(game.log().find(windowDestroyed(40, 53, 160, 212)), std::string::npos) << game.log();
  const Screenshot about = game.shot("about.png");
  for (auto [x, y] : {std::pair{40, 53}, {199, 53}, {40, 264}, {199, 264}, {43, 56}, {196, 261}})
    EXPECT_EQ(about.at(x, y), kOrange) << x << "," << y;
  // The view is 152 x 204 at (44, 57): a frame, then white paper and text.
  EXPECT_NE(about.at(44, 57), kOrange);
  EXPECT_EQ(about.at(46, 59), kWhite);
  EXPECT_GT(about.count(49, 61, 190, 100, kBlack), 50);
  EXPECT_NE(about.at(39, 53), kOrange);
  const Screenshot closed = game.shot("closed.png");
  EXPECT_EQ(closed.count(40, 53, 200, 265, kOrange), 0);
}

// What the player reads on the About page, the version "5.5.1049" among it (never the placeholder
// the page's source holds), as a golden picture.
TEST(HelpPagesTest, AboutPageShowsTheVersion) {
  GameRun game;
  ASSERT_EQ(game.run({"key F1", "choose Game/About", "shot about.png"}), 0) << game.errors();
  e2e::expectGolden(game, "about.png", "about_240x320.png");
}

TEST(HelpPagesTest, AboutPageScrollsToItsLinkWhichGoesToTheShell) {
  GameRun game;
  std::vector<std::string> lines = {"key F1", "choose Game/About", "shot top.png"};
  for (int i = 0; i < 60; ++i) lines.push_back("key DOWN");
  lines.push_back("shot bottom.png");
  ASSERT_EQ(game.run(lines), 0);
  const Screenshot top = game.shot("top.png");
  const Screenshot bottom = game.shot("bottom.png");
  EXPECT_EQ(top.count(44, 57, 196, 261, kLinkBlue), 0);
  // The link's first blue pixel, found on the scrolled page, is tapped in a second run.
  int linkX = -1;
  int linkY = -1;
  for (int y = 57; y < 261 && linkX < 0; ++y)
    for (int x = 44; x < 196 && linkX < 0; ++x)
      if (bottom.at(x, y) == kLinkBlue) {
        linkX = x + 1;
        linkY = y + 2;
      }
  ASSERT_GE(linkX, 0) << "no link in view at the end of the page";
  lines.resize(lines.size() - 1);
  lines.push_back("tap " + std::to_string(linkX) + " " + std::to_string(linkY));
  lines.push_back("key F1");
  ASSERT_EQ(game.run(lines), 0);
  // The link names the shipped page, which the program leaves to the view and the view to the shell.
  EXPECT_NE(game.log().find("{\"event\":\"shell execute\",\"target\":\"more-puzzles.html\",\"outcome\":\"logged\"}"),
            std::string::npos)
      << game.log();
}

}  // namespace
