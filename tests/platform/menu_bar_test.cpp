// Tests of the shell's menu bar: made from a menu-bar resource or a plain menu, its drop-down menus
// handed out through TB_GETBUTTONINFO, its place on the screen, and its end with its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_device.h"
#include "menu_test_resources.h"
#include "platform/menus/menu_bar_resource.h"

namespace {

using device::testing::MenuTestResources;
using device::testing::RecordingWindow;
using device::testing::ScriptedDevice;

// The menu has three meanings here: a real handle, null for a button without a drop-down menu, and
// -1 when the bar did not fill the record.
struct ButtonInfo {
  LRESULT index = -1;
  HMENU menu = nullptr;
};

// Asks the bar about one button by its command. lParam starts as the marker 0x5A5A; if it is still
// there afterwards the bar wrote nothing, and the result carries -1 so that this cannot be
// mistaken for a null menu. The size parameter lets a test send a record with a wrong cbSize.
ButtonInfo buttonInfo(HWND bar, int command, UINT size = sizeof(TBBUTTONINFO)) {
  TBBUTTONINFO info{};
  info.cbSize = size;
  info.dwMask = TBIF_LPARAM;
  info.lParam = 0x5A5A;
  LRESULT index = SendMessageW(bar, TB_GETBUTTONINFO, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&info));
  return ButtonInfo{index, info.lParam == 0x5A5A ? reinterpret_cast<HMENU>(-1) : reinterpret_cast<HMENU>(info.lParam)};
}

std::u16string itemText(HMENU menu, UINT command) {
  // Starts empty, so a command that is not in the menu reads as an empty text.
  char16_t buffer[64] = u"";
  GetMenuStringW(menu, command, buffer, 64, MF_BYCOMMAND);
  return buffer;
}

TEST(MenuBarResource, ReadsTheWordsAndRefusesShortOnes) {
  // Nine words, low byte first: the menu's number 101, one button, then the button's seven words.
  // 0x41, 0x9C make 0x9C41 = 40001, and 1, 4 make 0x0401 = 1025.
  const uint8_t bar[] = {101, 0, 1, 0, 0xFE, 0xFF, 0x41, 0x9C, 4, 0, 0x18, 0, 1, 4, 0, 0, 0, 0};
  std::optional<device::MenuBarResource> parsed = device::readMenuBarResource(bar, sizeof(bar));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->menuId, 101);
  ASSERT_EQ(parsed->buttons.size(), 1u);
  EXPECT_EQ(parsed->buttons[0].command, 40001);
  EXPECT_EQ(parsed->buttons[0].stringId, 1025);
  EXPECT_EQ(parsed->buttons[0].popupIndex, 0);
  // Every length from 0 to 17 of the 18 bytes must be refused, odd ones that split a word
  // included.
  for (size_t size = 0; size < sizeof(bar); ++size) EXPECT_FALSE(device::readMenuBarResource(bar, size)) << size;
  // Announces 65535 buttons and holds none, so the count has to be checked against the bytes that
  // are really there.
  const uint8_t absurd[] = {101, 0, 0xFF, 0xFF};
  EXPECT_FALSE(device::readMenuBarResource(absurd, sizeof(absurd)));
}

TEST(MenuBar, ButtonInfoGivesEachButtonsDropDownMenu) {
  ScriptedDevice device("");
  MenuTestResources resources;
  RecordingWindow window;
  HWND bar = window.addMenuBar(101);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0), 0);

  ButtonInfo game = buttonInfo(bar, 40001);
  EXPECT_EQ(game.index, 0);
  EXPECT_EQ(itemText(game.menu, 40006), u"About");
  // The search by command goes down into nested menus, so the drop-down menu's handle is enough to
  // find it.
  EXPECT_EQ(itemText(game.menu, 51002), u"Cablora01");  // in the "Game file" submenu
  ButtonInfo puzzle = buttonInfo(bar, 40002);
  EXPECT_EQ(puzzle.index, 1);
  // 30 is the default puzzle count of MenuTestResources.
  EXPECT_EQ(GetMenuItemCount(puzzle.menu), 30);
  // No button has the command 40003, and -1 is the answer for that.
  EXPECT_EQ(buttonInfo(bar, 40003).index, -1);
  // The same menu every time: the program changes it and the bar shows the change.
  EXPECT_EQ(buttonInfo(bar, 40002).menu, puzzle.menu);
  // A record of the wrong size is not filled, but the button is still found.
  ButtonInfo wrongSize = buttonInfo(bar, 40001, 20);
  EXPECT_EQ(wrongSize.index, 0);
  // -1 comes from buttonInfo: the marker in lParam was left untouched.
  EXPECT_EQ(wrongSize.menu, reinterpret_cast<HMENU>(-1));
}

TEST(MenuBar, SitsAtTheBottomAndGoesWithItsOwner) {
  ScriptedDevice device("");
  MenuTestResources resources;
  RecordingWindow window;
  HWND bar = window.addMenuBar(101);
  RECT rect{};
  GetWindowRect(bar, &rect);
  EXPECT_EQ(rect.left, 0);
  // The screen is 320 high and the bar 26, so it covers rows 294 to 319 over the full width.
  EXPECT_EQ(rect.top, 320 - 26);
  EXPECT_EQ(rect.right, 240);
  EXPECT_EQ(rect.bottom, 320);
  EXPECT_TRUE(IsWindowVisible(bar));
  EXPECT_EQ(device::menuBarFor(window.hwnd), bar);
  // Fetched before the owner is destroyed, since afterwards there is no bar left to ask.
  HMENU game = buttonInfo(bar, 40001).menu;
  // Destroyed by hand because RecordingWindow's destructor only stops the recording and leaves the
  // window standing.
  DestroyWindow(window.hwnd);
  EXPECT_FALSE(IsWindow(bar));
  EXPECT_EQ(GetMenuItemCount(game), -1) << "the bar's menus go with it";
}

// The backend hears the labels of the bar on screen: the foreground window's, none without one.
TEST(MenuBar, TheBackendHearsTheLabelsOfTheBarShown) {
  using Labels = std::vector<std::u16string>;
  ScriptedDevice device("");
  MenuTestResources resources;
  RecordingWindow game;
  EXPECT_EQ(device.headless().softKeyLabels(), Labels{});
  game.addMenuBar(101);
  EXPECT_EQ(device.headless().softKeyLabels(), (Labels{u"Game", u"Puzzle"}));
  {
    RecordingWindow page;
    page.addMenuBar(102);
    EXPECT_EQ(device.headless().softKeyLabels(), Labels{u"Close"});
    // A window without a bar comes to the front, so the labels must empty although two bars still
    // exist behind it.
    RecordingWindow bare;
    EXPECT_EQ(device.headless().softKeyLabels(), Labels{});
    DestroyWindow(bare.hwnd);
    EXPECT_EQ(device.headless().softKeyLabels(), Labels{u"Close"});
    // Leaving the block would not close the window, so it is destroyed here to bring the first
    // window and its labels back to the front.
    DestroyWindow(page.hwnd);
  }
  EXPECT_EQ(device.headless().softKeyLabels(), (Labels{u"Game", u"Puzzle"}));
}

TEST(MenuBar, ABarWithoutMenusAndTheRetryWithAPlainMenu) {
  ScriptedDevice device("");
  MenuTestResources resources;
  RecordingWindow window;
  HWND close = window.addMenuBar(102);
  ASSERT_NE(close, nullptr);
  ButtonInfo info = buttonInfo(close, IDCANCEL);
  EXPECT_EQ(info.index, 0);
  // Null and not -1: the record was filled, and bar 102 simply gives its button no drop-down menu.
  EXPECT_EQ(info.menu, nullptr);

  // There is no menu-bar resource 103, so the first request fails and the retry reads menu 103.
  EXPECT_EQ(window.addMenuBar(103), nullptr);
  // With SHCMBF_HMENU the number names a menu, and its top-level items become the buttons.
  HWND plain = window.addMenuBar(103, SHCMBF_HMENU);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(IsWindow(close)) << "a window has one bar; the new one replaced the old";
  // Menu 103 has the popup "Menu" at position 0 and the plain item "Done", command 2, at position
  // 1.
  EXPECT_EQ(buttonInfo(plain, 2).index, 1);
  EXPECT_EQ(buttonInfo(plain, 2).menu, nullptr);
  // Neither a bar nor a menu has the number 104, so the retry fails as well.
  EXPECT_EQ(window.addMenuBar(104, SHCMBF_HMENU), nullptr);
}

TEST(MenuBar, RefusedWithoutAnOwner) {
  ScriptedDevice device("");
  MenuTestResources resources;
  SHMENUBARINFO info{};
  info.cbSize = sizeof(info);
  // Bar 101 exists, so the missing hwndParent is the only reason for the refusal.
  info.nToolBarId = 101;
  EXPECT_FALSE(SHCreateMenuBar(&info));
  EXPECT_FALSE(SHCreateMenuBar(nullptr));
}

TEST(MenuBar, TheProgramsOwnResourcesMakeBars101And102) {
  ScriptedDevice device("");
  // A null table puts the resources linked into the program in use; MenuTestResources must not be
  // created here, as it would replace them.
  device::useResourceTable(nullptr, 0);
  RecordingWindow window;
  HWND bar = window.addMenuBar(101);
  ASSERT_NE(bar, nullptr) << "the program's resources are linked into this test";
  HMENU game = buttonInfo(bar, 40001).menu;
  EXPECT_EQ(itemText(game, 40005), u"Exit");
  // Only direct items count; those of a submenu are not added.
  EXPECT_EQ(GetMenuItemCount(game), 5);
  HMENU puzzle = buttonInfo(bar, 40002).menu;
  EXPECT_EQ(itemText(puzzle, 50000), u"Puzzle 1");
  EXPECT_EQ(buttonInfo(bar, 40003).index, -1);

  // The second window gets a bar of its own while the first still has one.
  RecordingWindow page;
  HWND close = page.addMenuBar(102);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(buttonInfo(close, IDCANCEL).index, 0);
}

}  // namespace
