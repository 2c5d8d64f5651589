// The window system's screen layout and window lives: the full-screen area between the title strip
// and the menu bar, default rectangles, the title strip's text, the order of destruction, and the
// log of windows created and destroyed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/device/event_log.h"
#include "platform/window/window_hooks.h"
#include "support/temp_folder.h"
#include "window_test_device.h"

namespace device::testing {

using support::TempFolder;
namespace {

// Cuts each unit to one char, so it suits the plain ASCII titles of these tests. The text must end
// in a zero unit.
std::string ascii(const char16_t* text) {
  std::string out;
  for (; *text; ++text) out.push_back(static_cast<char>(*text));
  return out;
}

// Window procedures are plain functions that can't reach the fixture, so they record here. The
// list outlives a test, and SetUp empties it.
std::vector<std::string>& seen() {
  static std::vector<std::string> list;
  return list;
}

// Records WM_DESTROY with the window's title.
LRESULT titledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    WCHAR title[32];
    // The title can still be read while WM_DESTROY is handled. The 32 units include the
    // terminator, so a title over 31 units is cut.
    GetWindowTextW(window, title, 32);
    seen().push_back("destroy " + ascii(title));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class WindowLayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    seen().clear();
    registerClass(u"Titled", titledProc);
  }
  // Leaving out the position and size passes CW_USEDEFAULT for all four, which leaves the
  // rectangle to the window system.
  HWND create(const char16_t* title, DWORD style, HWND parent, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
              int width = CW_USEDEFAULT, int height = CW_USEDEFAULT) {
    return CreateWindowExW(0, u"Titled", title, style, x, y, width, height, parent, nullptr, nullptr, nullptr);
  }
  // Gives the four edges, not a width and height: "0,26,240,294" is 240 wide and 294 - 26 = 268
  // high. A client rectangle starts at 0,0.
  static std::string rectText(HWND window, bool isClient) {
    RECT rect;
    if (isClient)
      GetClientRect(window, &rect);
    else
      GetWindowRect(window, &rect);
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
  }
};

TEST_F(WindowLayoutTest, FullScreenSizingFillsTheAreaBetweenTitleStripAndMenuBar) {
  // Starts at a small rectangle far from the expected one, so a call that moved nothing would fail
  // the checks below.
  HWND main = create(u"Main", WS_CAPTION, nullptr, 5, 5, 50, 50);
  SHINITDLGINFO info{SHIDIM_FLAGS, main, SHIDIF_SIZEDLGFULLSCREEN};
  ASSERT_TRUE(SHInitDialog(&info));
  EXPECT_EQ(rectText(main, false), "0,26,240,294");
  EXPECT_EQ(rectText(main, true), "0,0,240,268");
  RECT area = workArea();
  EXPECT_EQ(area.top, 26);
  EXPECT_EQ(area.bottom, 294);
  // Without the flag the window stays where it is.
  HWND other = create(u"Other", WS_CAPTION, nullptr, 5, 5, 50, 50);
  SHINITDLGINFO plain{SHIDIM_FLAGS, other, 0};
  SHInitDialog(&plain);
  // The edges are the ones it was created with: 5 + 50 = 55.
  EXPECT_EQ(rectText(other, false), "5,5,55,55");
}

TEST_F(WindowLayoutTest, DefaultRectanglesFillTheWorkAreaForTopLevelWindowsOnly) {
  HWND main = create(u"Main", WS_POPUP | WS_VISIBLE, nullptr);
  HWND child = create(u"Child", WS_CHILD | WS_VISIBLE, main);
  EXPECT_EQ(rectText(main, false), "0,26,240,294");
  // For a child the default is no size at all, so a child that should be seen needs its rectangle
  // given.
  EXPECT_EQ(rectText(child, true), "0,0,0,0");
}

TEST_F(WindowLayoutTest, TheTitleStripShowsTheForegroundWindowsTitle) {
  HWND main = create(u"Main", WS_POPUP | WS_VISIBLE, nullptr);
  pumpPending();
  // Counts pure white pixels in the strip's 26 rows as a measure of the title drawn there.
  // Comparing counts tests the text without a stored picture of the font.
  auto whitePixelsInStrip = [this] {
    int count = 0;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 240; ++x) count += screen().at(x, y) == 0xFFFFFF;
    return count;
  };
  int withTitle = whitePixelsInStrip();
  EXPECT_GT(withTitle, 0);
  EXPECT_EQ(screen().at(239, 0), 0x0A246Au);  // the strip's dark blue
  // With an empty title the count must drop to 0, which proves that the white pixels counted
  // before were the text's.
  SetWindowTextW(main, u"");
  pumpPending();
  EXPECT_EQ(whitePixelsInStrip(), 0);
  SetWindowTextW(main, u"Main, and a longer title");
  pumpPending();
  int withLongerTitle = whitePixelsInStrip();
  EXPECT_GT(withLongerTitle, withTitle);
  // An untitled page in front shows its owner's title; a titled one its own.
  HWND page = create(u"", WS_POPUP | WS_VISIBLE, main, 0, 159, 240, 109);
  pumpPending();
  EXPECT_EQ(whitePixelsInStrip(), withLongerTitle);
  SetWindowTextW(page, u"Main");
  pumpPending();
  // The page's title is now the same text main had at first, so the count must return to that
  // first value.
  EXPECT_EQ(whitePixelsInStrip(), withTitle);
}

TEST_F(WindowLayoutTest, DestructionTakesOwnedWindowsAndTheMenuBarFirstThenTellsParentBeforeChildren) {
  HWND main = create(u"main", WS_POPUP | WS_VISIBLE, nullptr);
  // WS_CHILD makes the last argument a parent; WS_POPUP makes it an owner. So main has child and
  // grandchild beneath it, and owns page and bar.
  HWND child = create(u"child", WS_CHILD | WS_VISIBLE, main);
  HWND grandchild = create(u"grandchild", WS_CHILD | WS_VISIBLE, child);
  HWND page = create(u"page", WS_POPUP | WS_VISIBLE, main);
  HWND pageView = create(u"view", WS_CHILD | WS_VISIBLE, page);
  HWND bar = create(u"bar", WS_POPUP, main);
  setMenuBarFor(main, bar);
  // GetParent gives the owner for a popup window and the parent for a child.
  EXPECT_EQ(GetParent(page), main);
  EXPECT_EQ(GetParent(grandchild), child);

  ASSERT_TRUE(DestroyWindow(main));
  // The bar goes before the page although it was created later. The page then goes with its view,
  // and main follows with its own children, each parent recorded before what it contains.
  EXPECT_EQ(seen(), (std::vector<std::string>{"destroy bar", "destroy page", "destroy view", "destroy main",
                                              "destroy child", "destroy grandchild"}));
  for (HWND gone : {main, child, grandchild, page, pageView, bar}) EXPECT_FALSE(IsWindow(gone));
  // The link to the menu bar must go with the window, or a lookup would return a dead handle.
  EXPECT_EQ(menuBarFor(main), nullptr);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(WindowLayoutTest, WindowsCreatedAndDestroyedAreLogged) {
  TempFolder folder;
  std::string error;
  // The log has to be open before the window is created, or the first event would be missing.
  ASSERT_TRUE(eventLog().open(folder.host() + "/log.jsonl", error)) << error;
  HWND main = create(u"Cablora", WS_CAPTION, nullptr);
  DestroyWindow(main);
  // Closed before the file is read, so that both lines are in it.
  eventLog().close();
  std::ifstream in(folder.host() + "/log.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Compares the whole file, so an extra line fails too. The line for the destroyed window still
  // has its title and rectangle, here the default one.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"event":"window created","class":"Titled","title":"Cablora","left":0,"top":26,"width":240,"height":268})",
                       R"({"event":"window destroyed","class":"Titled","title":"Cablora","left":0,"top":26,"width":240,"height":268})",
                   }));
}

}  // namespace
}  // namespace device::testing
