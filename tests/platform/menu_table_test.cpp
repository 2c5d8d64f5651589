// Tests of the device's menus as data: items, check and grey states, submenus found by command,
// insertion by position, text reading, deletion and menu templates from the resources.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/resources/resource_table.h"
#include "platform/menus/menu_table.h"
#include "platform/menus/menu_template.h"

namespace {

// The flags choose whether the item is a position or a command. The buffer is not initialized, so
// this relies on GetMenuStringW ending the text even when the item is missing, which
// MissingItemsAreAnswersNotCrashes checks.
std::u16string itemText(HMENU menu, UINT item, UINT flags) {
  char16_t buffer[64];
  GetMenuStringW(menu, item, buffer, 64, flags);
  return buffer;
}

// The Game menu as the program builds it: About, View score, two separators, Exit, with a
// "Game file" submenu of two files and "Download more..." inserted between the separators.
struct GameMenu {
  HMENU game = CreatePopupMenu();
  // Belongs to nobody until the constructor hangs it into the Game menu.
  HMENU files = CreatePopupMenu();

  GameMenu() {
    AppendMenuW(game, MF_STRING, 40006, u"About");
    AppendMenuW(game, MF_STRING, 40007, u"View score");
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(game, MF_STRING, 40005, u"Exit");
    AppendMenuW(files, MF_STRING, 51001, u"Cablora");
    AppendMenuW(files, MF_STRING, 51002, u"Cablora01");
    AppendMenuW(files, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(files, MF_STRING, 40009, u"Download more...");
    // Position 3 is the second separator, which moves to 4 and pushes Exit to 5. For a popup the
    // id argument carries the submenu's handle, and from here on the Game menu owns it.
    InsertMenuW(game, 3, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(files), u"Game file");
  }
  // Destroying the Game menu takes the submenu along, so files must not be destroyed here as well.
  // A test may have destroyed or deleted the submenu before; the Game menu then no longer holds
  // it.
  ~GameMenu() { DestroyMenu(game); }
};

TEST(MenuItems, InsertByPositionPutsTheSubmenuBetweenTheSeparators) {
  GameMenu menu;
  ASSERT_EQ(GetMenuItemCount(menu.game), 6);
  // Separators have no text and read as empty.
  const char16_t* expected[] = {u"About", u"View score", u"", u"Game file", u"", u"Exit"};
  for (UINT i = 0; i < 6; ++i) EXPECT_EQ(itemText(menu.game, i, MF_BYPOSITION), expected[i]) << i;
  EXPECT_EQ(GetMenuState(menu.game, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetSubMenu(menu.game, 3), menu.files);
  // For a popup the state carries the submenu's item count in its second byte: four items give 4
  // << 8 = 0x400, joined with MF_POPUP.
  EXPECT_EQ(GetMenuState(menu.game, 3, MF_BYPOSITION), (4u << 8) | MF_POPUP);
  EXPECT_EQ(GetSubMenu(menu.game, 0), nullptr);
}

TEST(MenuItems, InsertPastTheEndAppendsAndByCommandGoesInFront) {
  GameMenu menu;
  // A position past the end appends instead of failing; with six items the new one lands at index
  // 6.
  EXPECT_TRUE(InsertMenuW(menu.game, 0xFFFFFFFFu, MF_BYPOSITION, 1, u"Last"));
  EXPECT_EQ(itemText(menu.game, 6, MF_BYPOSITION), u"Last");
  // By command the item lands in the submenu that holds the command.
  EXPECT_TRUE(InsertMenuW(menu.game, 51002, MF_BYCOMMAND, 51000, u"First"));
  // Command 51002 stood at index 1 of the submenu; the new item takes its place and moves it to 2.
  EXPECT_EQ(itemText(menu.files, 1, MF_BYPOSITION), u"First");
  // An unknown command is refused, unlike a position past the end.
  EXPECT_FALSE(InsertMenuW(menu.game, 12345, MF_BYCOMMAND, 2, u"Nowhere"));
}

TEST(MenuItems, CommandsAreFoundInSubmenus) {
  GameMenu menu;
  EXPECT_EQ(itemText(menu.game, 51002, MF_BYCOMMAND), u"Cablora01");
  EXPECT_EQ(itemText(menu.game, 40009, MF_BYCOMMAND), u"Download more...");
  // The item is checked through the parent menu and then read through the submenu, so both handles
  // must reach the same item. The return value is the state before the call.
  EXPECT_EQ(CheckMenuItem(menu.game, 51001, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu.files, 0, MF_BYPOSITION), MF_CHECKED);
}

TEST(MenuItems, CheckAndGreyReportThePreviousState) {
  struct Case {
    const char* what;
    UINT startFlags;
    bool check;  // else enable/grey
    UINT newFlags;
    DWORD previous;
    UINT state;
  };
  // Each call reports and changes only its own flag. Enabling the greyed, checked item returns
  // MF_GRAYED without the check and leaves MF_CHECKED in place; checking a greyed item returns
  // MF_UNCHECKED and leaves it grey.
  const Case cases[] = {
      {"check an unchecked item", MF_STRING, true, MF_CHECKED, MF_UNCHECKED, MF_CHECKED},
      {"check a checked item", MF_CHECKED, true, MF_CHECKED, MF_CHECKED, MF_CHECKED},
      {"uncheck a checked item", MF_CHECKED, true, MF_UNCHECKED, MF_CHECKED, 0},
      {"grey an enabled item", MF_STRING, false, MF_GRAYED, MF_ENABLED, MF_GRAYED},
      {"enable a greyed item", MF_GRAYED, false, MF_ENABLED, MF_GRAYED, 0},
      {"enable a greyed, checked item", MF_GRAYED | MF_CHECKED, false, MF_ENABLED, MF_GRAYED, MF_CHECKED},
      {"check a greyed item", MF_GRAYED, true, MF_CHECKED, MF_UNCHECKED, MF_GRAYED | MF_CHECKED},
  };
  for (const Case& c : cases) {
    // A new menu for each case, so no state carries over from the one before.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, c.startFlags, 50010, u"Puzzle 11");
    // The two calls return different integer types; the cast lets one expected value serve both.
    DWORD previous = c.check ? CheckMenuItem(menu, 50010, MF_BYCOMMAND | c.newFlags)
                             : static_cast<DWORD>(EnableMenuItem(menu, 50010, MF_BYCOMMAND | c.newFlags));
    EXPECT_EQ(previous, c.previous) << c.what;
    EXPECT_EQ(GetMenuState(menu, 50010, MF_BYCOMMAND), c.state) << c.what;
    DestroyMenu(menu);
  }
}

TEST(MenuItems, MissingItemsAreAnswersNotCrashes) {
  GameMenu menu;
  EXPECT_EQ(CheckMenuItem(menu.game, 50099, MF_BYCOMMAND | MF_CHECKED), 0xFFFFFFFFu);
  EXPECT_EQ(EnableMenuItem(menu.game, 50099, MF_BYCOMMAND), -1);
  // The menu has six items, so position 17 lies past the end.
  EXPECT_EQ(GetMenuState(menu.game, 17, MF_BYPOSITION), 0xFFFFFFFFu);
  EXPECT_FALSE(DeleteMenu(menu.game, 50099, MF_BYCOMMAND));
  // Filled beforehand to show that a failed read empties the buffer instead of leaving the old
  // text in it.
  char16_t buffer[8] = u"old";
  EXPECT_EQ(GetMenuStringW(menu.game, 50099, buffer, 8, MF_BYCOMMAND), 0);
  EXPECT_EQ(std::u16string(buffer), u"");
}

TEST(MenuItems, ReadingTextKeepsCapacityMinusOneCharacters) {
  GameMenu menu;
  struct Case {
    int capacity;
    std::u16string expected;
  };
  // "Cablora01" has nine characters and needs ten places with its terminator. A capacity of 9
  // keeps eight of them, and a capacity of 1 has room for the terminator only.
  const Case cases[] = {{10, u"Cablora01"}, {9, u"Cablora0"}, {4, u"Cab"}, {1, u""}};
  for (const Case& c : cases) {
    // One place more than the capacity passed on; its '#' must survive, or the call wrote too far.
    std::vector<char16_t> buffer(static_cast<size_t>(c.capacity) + 1, u'#');
    int copied = GetMenuStringW(menu.game, 51002, buffer.data(), c.capacity, MF_BYCOMMAND);
    EXPECT_EQ(copied, static_cast<int>(c.expected.size())) << c.capacity;
    EXPECT_EQ(std::u16string(buffer.data()), c.expected) << c.capacity;
    EXPECT_EQ(buffer[static_cast<size_t>(c.capacity)], u'#') << "wrote past the capacity " << c.capacity;
  }
  // Without a buffer the call copies nothing and returns the full length.
  EXPECT_EQ(GetMenuStringW(menu.game, 51002, nullptr, 0, MF_BYCOMMAND), 9);
}

TEST(MenuItems, DeleteByCommandReachesIntoSubmenus) {
  GameMenu menu;
  // The command is in the submenu, so the submenu drops from four items to three and the Game menu
  // keeps its six.
  EXPECT_TRUE(DeleteMenu(menu.game, 51001, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(menu.files), 3);
  EXPECT_EQ(itemText(menu.files, 0, MF_BYPOSITION), u"Cablora01");
  EXPECT_TRUE(DeleteMenu(menu.game, 40007, MF_BYCOMMAND));
  // With "View score" gone the first separator moves up to index 1, and its text is empty.
  EXPECT_EQ(itemText(menu.game, 1, MF_BYPOSITION), u"");
  EXPECT_EQ(GetMenuItemCount(menu.game), 5);
}

TEST(MenuItems, DeletingAPopupItemDestroysItsSubmenu) {
  GameMenu menu;
  EXPECT_TRUE(DeleteMenu(menu.game, 3, MF_BYPOSITION));
  // The submenu died with its item, so the handle the test still holds must answer as stale: -1
  // for the count and a refusal to append.
  EXPECT_EQ(GetMenuItemCount(menu.files), -1);
  EXPECT_FALSE(AppendMenuW(menu.files, MF_STRING, 1, u"stale"));
}

TEST(MenuLifetime, DestroyTakesTheSubmenusAlongAndStaleHandlesFail) {
  HMENU game;
  HMENU files;
  {
    // The inner block ends the menus' lives; the handles were copied out to be tried afterwards.
    GameMenu menu;
    game = menu.game;
    files = menu.files;
  }
  EXPECT_EQ(GetMenuItemCount(game), -1);
  EXPECT_EQ(GetMenuItemCount(files), -1);
  // Destroying a second time fails and does no harm.
  EXPECT_FALSE(DestroyMenu(game));
  EXPECT_FALSE(AppendMenuW(game, MF_STRING, 1, u"x"));
  EXPECT_EQ(GetSubMenu(game, 0), nullptr);
  // An arbitrary number that is no menu gets the same answer as a stale handle.
  EXPECT_EQ(GetMenuItemCount(reinterpret_cast<HMENU>(static_cast<uintptr_t>(0x51234567))), -1);
}

TEST(MenuLifetime, DestroyingASubmenuRemovesItsPopupItem) {
  GameMenu menu;
  // The submenu goes first here, so its parent must drop the popup item, or it would keep a dead
  // handle that its own destruction later runs into.
  EXPECT_TRUE(DestroyMenu(menu.files));
  EXPECT_EQ(GetMenuItemCount(menu.game), 5);
  EXPECT_EQ(itemText(menu.game, 3, MF_BYPOSITION), u"");  // the second separator moved up
}

TEST(MenuLifetime, ASubmenuHasOneOwnerAndNoCycles) {
  GameMenu menu;
  HMENU other = CreatePopupMenu();
  // The submenu already hangs in the Game menu. Since destroying a menu takes its submenus along,
  // a second owner would be left with a dead handle.
  EXPECT_FALSE(AppendMenuW(other, MF_POPUP, reinterpret_cast<UINT_PTR>(menu.files), u"again"));
  // The Game menu contains this submenu, so accepting it would close a circle that searches by
  // command and destruction could follow without end.
  EXPECT_FALSE(AppendMenuW(menu.files, MF_POPUP, reinterpret_cast<UINT_PTR>(menu.game), u"cycle"));
  EXPECT_FALSE(AppendMenuW(other, MF_POPUP, reinterpret_cast<UINT_PTR>(other), u"self"));
  // A refused append must not leave an item behind.
  EXPECT_EQ(GetMenuItemCount(other), 0);
  DestroyMenu(other);
}

TEST(MenuItems, ManyItemsKeepTheirOrderAndStates) {
  HMENU puzzles = CreatePopupMenu();
  AppendMenuW(puzzles, MF_STRING, 50000, u"Puzzle 1");
  // Item i has the id 50000 + i and the label i + 1. Every i divisible by 3 is checked and those
  // from 10 on are greyed: 12 is both, 9 is only checked.
  for (int i = 1; i < 255; ++i) {
    std::u16string label = u"Puzzle ";
    for (char c : std::to_string(i + 1)) label += static_cast<char16_t>(c);
    AppendMenuW(puzzles, (i % 3 == 0 ? MF_CHECKED : 0) | (i >= 10 ? MF_GRAYED : 0), 50000 + i, label.c_str());
  }
  EXPECT_EQ(GetMenuItemCount(puzzles), 255);
  EXPECT_EQ(itemText(puzzles, 50254, MF_BYCOMMAND), u"Puzzle 255");
  EXPECT_EQ(GetMenuState(puzzles, 50012, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);
  EXPECT_EQ(GetMenuState(puzzles, 50009, MF_BYCOMMAND), MF_CHECKED);
  DestroyMenu(puzzles);
}

// A menu template: popups "Game" (About, separator, Exit) and "Puzzle" (Puzzle 1, greyed Two).
std::vector<uint8_t> sampleTemplate() {
  std::vector<uint8_t> bytes;
  // Writes a 16-bit word with its low byte first, the order in which the template is read.
  auto word = [&](uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
  };
  auto text = [&](const std::u16string& value) {
    for (char16_t c : value) word(c);
    word(0);
  };
  word(0), word(0);
  // A popup's flags carry 0x10, and its text follows directly, without a command word. The items
  // after it belong to it until one carries 0x80.
  word(0x10), text(u"Game");
  word(0), word(40006), text(u"About");
  // A separator is written as an item with no flags, command 0 and an empty text.
  word(0), word(0), text(u"");
  // 0x80 marks the last item of its level, so Exit ends the Game popup and the next item is on the
  // top level again.
  word(0x80), word(40005), text(u"Exit");
  // 0x90 is 0x10 and 0x80 together: a popup that is also the last top-level item.
  word(0x90), text(u"Puzzle");
  word(0), word(50000), text(u"Puzzle 1");
  word(0x80 | MF_GRAYED), word(50001), text(u"Two");
  return bytes;
}

TEST(MenuTemplate, ReadsPopupsItemsSeparatorsAndStates) {
  std::vector<uint8_t> bytes = sampleTemplate();
  HMENU menu = device::menuFromTemplate(bytes.data(), bytes.size());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(itemText(menu, 0, MF_BYPOSITION), u"Game");
  HMENU game = GetSubMenu(menu, 0);
  HMENU puzzle = GetSubMenu(menu, 1);
  ASSERT_EQ(GetMenuItemCount(game), 3);
  EXPECT_EQ(GetMenuState(game, 1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(itemText(game, 40005, MF_BYCOMMAND), u"Exit");
  EXPECT_EQ(GetMenuItemCount(puzzle), 2);
  // Asked of the top menu, so the search has to go down into the Puzzle popup.
  EXPECT_EQ(GetMenuState(menu, 50001, MF_BYCOMMAND), MF_GRAYED);
  DestroyMenu(menu);
}

TEST(MenuTemplate, ATemplateCutShortAnywhereIsRefused) {
  std::vector<uint8_t> bytes = sampleTemplate();
  // Tries every shorter length, those that split a word included. None may give a partly built
  // menu.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(device::menuFromTemplate(bytes.data(), size), nullptr) << "cut at " << size;
}

TEST(MenuTemplate, LoadMenuFindsTheResourceByNumber) {
  std::vector<uint8_t> bytes = sampleTemplate();
  // Type 4 is the menu resource type, and 101 is the number LoadMenuW is asked for.
  const ResourceEntry entries[] = {
      {nullptr, 4, nullptr, 101, 0, bytes.data(), static_cast<DWORD>(bytes.size())},
  };
  device::useResourceTable(entries, 1);
  HMENU menu = LoadMenuW(nullptr, MAKEINTRESOURCEW(101));
  EXPECT_NE(menu, nullptr);
  EXPECT_EQ(itemText(menu, 50000, MF_BYCOMMAND), u"Puzzle 1");
  EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCEW(102)), nullptr);
  DestroyMenu(menu);
  // The table points into this test's local arrays, so it is taken out of use before they go.
  device::useResourceTable(nullptr, 0);
}

TEST(MenuText, AccessKeyMarkersAreNotShown) {
  struct Case {
    std::u16string text;
    std::u16string shown;
  };
  // A single & is dropped, a pair becomes one &, and an & at the end with nothing after it
  // disappears: "Save && quit" shows "Save & quit".
  const Case cases[] = {{u"&Game", u"Game"}, {u"Save && quit", u"Save & quit"}, {u"End&", u"End"}, {u"", u""}};
  for (const Case& c : cases) EXPECT_EQ(device::displayText(c.text), c.shown);
}

}  // namespace
