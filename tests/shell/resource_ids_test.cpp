// The ids that the program's code shares with its resource script agree with the script: every text,
// menu item, menu-bar button, page and picture the code names is there, of the kind the code expects.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play/resource_ids.h"
#include "view/screen_layout.h"

namespace {

// The resource script's statements, one per entry, its continued lines joined and its comments left out.
std::vector<std::vector<std::string>> scriptStatements() {
  std::ifstream in(std::string(CABLORA_SOURCE_DIR) + "/resources/cablora.rc");
  std::vector<std::vector<std::string>> statements;
  std::string joined;
  for (std::string line; std::getline(in, line);) {
    const bool isContinued = !line.empty() && line.back() == '\\';
    joined += isContinued ? line.substr(0, line.size() - 1) + " " : line;
    if (isContinued) continue;
    std::istringstream words(joined);
    std::vector<std::string> statement;
    for (std::string word; words >> word;) statement.push_back(word);
    if (!statement.empty() && statement[0][0] != '#') statements.push_back(statement);
    joined.clear();
  }
  return statements;
}

long numberOf(const std::string& word) { return std::stol(word, nullptr, 0); }

// The ids of each kind of resource and command that the script defines.
struct ScriptIds {
  std::set<long> strings, items, menus, menuBars, pages, pictures, buttonCommands;
};

ScriptIds scriptIds() {
  ScriptIds ids;
  for (const std::vector<std::string>& s : scriptStatements()) {
    if (s[0] == "string" && s.size() > 1) ids.strings.insert(numberOf(s[1]));
    if (s[0] == "menu" && s.size() > 1) ids.menus.insert(numberOf(s[1]));
    // An item's text may hold blanks: its command is the statement's last word.
    if (s[0] == "item" && s.size() > 2) ids.items.insert(numberOf(s.back()));
    if (s[0] == "file" && s.size() > 2 && s[1] == "HTML") ids.pages.insert(numberOf(s[2]));
    if (s[0] == "file" && s.size() > 2 && s[1] == "\"GIF\"") ids.pictures.insert(numberOf(s[2]));
    if (s[0] == "words" && s.size() > 2 && s[1] == "RCDATA") {
      ids.menuBars.insert(numberOf(s[2]));
      // Each button starts with its image, 0xFFFE for none, and its command follows.
      for (size_t i = 3; i + 1 < s.size(); ++i) {
        if (s[i] == "0xFFFE") ids.buttonCommands.insert(numberOf(s[i + 1]));
      }
    }
  }
  return ids;
}

TEST(ResourceIds, AgreeWithTheResourceScript) {
  const ScriptIds ids = scriptIds();
  const std::set<long>& strings = ids.strings;
  const std::set<long>& items = ids.items;
  const std::set<long>& menus = ids.menus;
  const std::set<long>& menuBars = ids.menuBars;
  const std::set<long>& pages = ids.pages;
  const std::set<long>& pictures = ids.pictures;
  const std::set<long>& buttonCommands = ids.buttonCommands;

  struct Case {
    const char* name;
    long id;
    const std::set<long>& kind;
  };
  const Case cases[] = {
      {"gameFileText", gameFileText, strings},
      {"noDataFileText", noDataFileText, strings},
      {"finalPuzzleText", finalPuzzleText, strings},
      {"moveOnText", moveOnText, strings},
      {"outOfTurnsText", outOfTurnsText, strings},
      {"downloadText", downloadText, strings},
      {"exitCommand", exitCommand, items},
      {"aboutCommand", aboutCommand, items},
      {"viewScoreCommand", viewScoreCommand, items},
      {"firstPuzzleCommand", firstPuzzleCommand, items},
      {"gameButtonCommand", gameButtonCommand, buttonCommands},
      {"puzzleButtonCommand", puzzleButtonCommand, buttonCommands},
      {"mainMenuBarId", mainMenuBarId, menuBars},
      {"mainMenuBarId as a menu", mainMenuBarId, menus},
      {"pageMenuBarId", pageMenuBarId, menuBars},
      {"aboutPageId", aboutPageId, pages},
      {"firstTutorialPage", firstTutorialPage, pages},
      {"last tutorial page", firstTutorialPage + 3, pages},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind.count(c.id), 1u) << c.name << " " << c.id;

  for (const ScreenLayout& layout : screenLayouts) {
    for (long picture : {layout.panelId, layout.modeIconId, layout.digitsId, layout.tileStripId}) {
      EXPECT_EQ(pictures.count(picture), 1u) << layout.screenWidth << "x" << layout.screenHeight << " " << picture;
    }
    if (layout.hotspotId != 0) {
      EXPECT_EQ(pictures.count(layout.hotspotId), 1u) << layout.hotspotId;
    }
  }
}

}  // namespace
