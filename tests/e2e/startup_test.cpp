// End-to-end tests of start-up and shutdown, the catalogue of data files and the settings file: the
// real game on the headless device, checked through its event log and the files it leaves.
#include <gtest/gtest.h>

#include "e2e/game_device.h"

namespace e2e {
namespace {

std::string itemsOf(const std::string& menuLine) { return menuLine.substr(menuLine.find("\"items\"")); }

// The menu's items as "text" (separators as "-"), in order.
std::vector<std::string> itemTexts(const std::string& menuLine) {
  std::vector<std::string> texts;
  const std::string items = itemsOf(menuLine);
  for (size_t at = items.find("\"text\":\""); at != std::string::npos; at = items.find("\"text\":\"", at + 1)) {
    const size_t start = at + 8;
    const std::string text = items.substr(start, items.find('"', start) - start);
    texts.push_back(text.empty() ? "-" : text);
  }
  return texts;
}

TEST(StartupTest, WithoutADataFileTheGameSaysSoOnceAndEndsWithZero) {
  GameDevice device;
  EXPECT_EQ(device.run({"key RETURN", "wait 10"}), 0) << device.errors();
  const auto shown = device.events("message box shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(hasField(shown[0], "text", noDataFileText)) << shown[0];
  EXPECT_TRUE(hasField(shown[0], "caption", "Cablora")) << shown[0];
  EXPECT_EQ(device.events("window destroyed").size(), 1u);
}

TEST(StartupTest, TheGameMenuOffersViewScoreOnlyOnTheSquareScreen) {
  struct Case {
    std::string screen;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {"240x240", {"About", "View score", "-", "Game file", "-", "Exit"}},
      {"240x320", {"About", "-", "Game file", "-", "Exit"}},
      {"320x240", {"About", "-", "Game file", "-", "Exit"}},
  };
  for (const Case& c : cases) {
    GameDevice device;
    device.writeDataFile("Plain.pdb", {oneTurnPuzzle(5, 5)});
    EXPECT_EQ(device.run({"key F1", "key ESCAPE"}, c.screen), 0) << device.errors();
    const auto menus = device.events("menu opened");
    ASSERT_FALSE(menus.empty()) << c.screen;
    EXPECT_EQ(itemTexts(menus[0]), c.items) << c.screen;
  }
}

TEST(StartupTest, TheCatalogueIsSortedWithoutCaseListsLabelsWithoutTheLastExtensionAndOpensThem) {
  GameDevice device;
  device.writeDataFile("Cablora.pdb", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("Cablora01.PDB", {oneTurnPuzzle(5, 5)});
  device.writeProgress("Cablora01.sav", 0, {0});  // solved, so no tutorial page stands in front
  // The same name but for case: the folder lists it after Cablora.pdb, so it is the one dropped.
  device.writeDataFile("cablora.PDB", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("a.b.pdb", {oneTurnPuzzle(3, 3)});
  ASSERT_EQ(device.run({"choose Game/Game file/Cablora01"}), 0) << device.errors();

  const auto menus = device.events("menu opened");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(itemTexts(menus[1]), (std::vector<std::string>{"a.b", "Cablora", "Cablora01", "-", "Download more..."}));
  // The first item, a.b, is played at start-up (its progress file appears as a.b.sav); the chosen
  // file is remembered with the extension in lower case.
  EXPECT_TRUE(device.exists("a.b.sav"));
  const std::vector<uint8_t> settings = device.readFile("cablora.cfg");
  const std::string remembered = device.devicePath("Cablora01.pdb");
  ASSERT_EQ(settings.size(), 11 + 2 * (remembered.size() + 1));
  for (size_t i = 0; i < remembered.size(); ++i) EXPECT_EQ(settings[11 + 2 * i], static_cast<uint8_t>(remembered[i]));
}

TEST(StartupTest, TheSettingsFileHoldsTheDataPathWithItsTerminator) {
  GameDevice device;
  device.writeDataFile("Puzzles.pdb", {oneTurnPuzzle(5, 5)});
  ASSERT_EQ(device.run({}), 0) << device.errors();
  const std::vector<uint8_t> settings = device.readFile("cablora.cfg");
  const std::string path = device.devicePath("Puzzles.pdb");
  const size_t units = path.size() + 1;
  ASSERT_EQ(settings.size(), 11 + 2 * units);
  EXPECT_EQ((std::vector<uint8_t>(settings.begin(), settings.begin() + 11)),
            (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(units)}));
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_EQ(settings[11 + 2 * i], static_cast<uint8_t>(path[i]));
    EXPECT_EQ(settings[12 + 2 * i], 0);
  }
  EXPECT_EQ(settings[11 + 2 * path.size()], 0);
  EXPECT_EQ(settings[12 + 2 * path.size()], 0);
}

TEST(StartupTest, TheNextRunStartsWithTheFileSwitchedTo) {
  GameDevice device;
  device.writeDataFile("First.pdb", {oneTurnPuzzle(5, 5)});
  device.writeDataFile("Second.pdb", {oneTurnPuzzle(5, 5), oneTurnPuzzle(2, 2)});
  device.writeProgress("Second.sav", 1, {});
  ASSERT_EQ(device.run({"choose Game/Game file/Second"}), 0) << device.errors();

  // The next run's start writes the progress of the file it plays, and only of that one.
  std::filesystem::remove(device.folder() / "First.sav");
  std::filesystem::remove(device.folder() / "Second.sav");
  ASSERT_EQ(device.run({}), 0) << device.errors();
  EXPECT_FALSE(device.exists("First.sav"));
  ASSERT_TRUE(device.exists("Second.sav"));
}

TEST(StartupTest, ACatalogueItemThatCannotBeLoadedSaysNoDataFileAndEndsTheProgram) {
  GameDevice device;
  device.writeDataFile("Good.pdb", {oneTurnPuzzle(5, 5)});
  // A folder named like a data file is listed, after Good, and cannot be loaded.
  std::filesystem::create_directory(device.folder() / "Vanished.pdb");
  EXPECT_EQ(device.run({"choose Game/Game file/Vanished", "key RETURN", "wait 100"}), 0) << device.errors();
  const auto shown = device.events("message box shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(hasField(shown[0], "text", noDataFileText));
  EXPECT_EQ(device.events("window destroyed").size(), 1u);
  const auto exits = device.events("exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_TRUE(hasNumber(exits[0], "code", 0));
}

TEST(StartupTest, ExitEndsTheProgramWithZeroAfterWritingTheSettings) {
  GameDevice device;
  device.writeDataFile("Puzzles.pdb", {oneTurnPuzzle(5, 5)});
  EXPECT_EQ(device.run({"choose Game/Exit", "wait 100"}), 0) << device.errors();
  EXPECT_TRUE(device.exists("cablora.cfg"));
  EXPECT_EQ(device.events("window destroyed").size(), 1u);
}

TEST(StartupTest, ASavedPuzzleBeyondTheFileStartsNothingAndWritesNoProgress) {
  GameDevice device;
  device.writeDataFile("Puzzles.pdb", {oneTurnPuzzle(1, 1)});
  device.writeProgress("Puzzles.sav", 7, {});
  const std::vector<uint8_t> before = device.readFile("Puzzles.sav");
  // A tap where the puzzle's computer would be turns nothing: there is no puzzle.
  ASSERT_EQ(device.run({"tap 36 62", "wait 100"}), 0) << device.errors();
  EXPECT_EQ(device.readFile("Puzzles.sav"), before);
  EXPECT_TRUE(device.events("message box shown").empty());
}

}  // namespace
}  // namespace e2e
