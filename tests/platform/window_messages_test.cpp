// The window system's messages: routing through a replaced procedure, the queue's order, nested loops
// and quit, timers in virtual time, the dialog filter and the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_device.h"

namespace device::testing {
namespace {

// Shared by the window procedures below, which have no fixture to write to. It keeps its entries
// between tests until SetUp clears it.
std::vector<std::string>& seen() {
  static std::vector<std::string> list;
  return list;
}

// Messages from WM_USER up are named by their offset, so WM_USER + 2 gives "user+2". A message not
// listed gives an empty string.
std::string nameOf(UINT message) {
  switch (message) {
    case WM_PAINT: return "paint";
    case WM_ERASEBKGND: return "erase";
    case WM_TIMER: return "timer";
    case WM_KEYDOWN: return "keydown";
    case WM_COMMAND: return "command";
    case WM_SETFOCUS: return "setfocus";
    case WM_KILLFOCUS: return "killfocus";
    default: return message >= WM_USER ? "user+" + std::to_string(message - WM_USER) : "";
  }
}

// Records the messages it is asked about and leaves the rest to the default processing.
LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_USER) {
    seen().push_back("base " + nameOf(message));
    // A result that default processing would not give, so a test can tell that this procedure
    // answered.
    return 42;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Holds what SetWindowLongW returned when the procedure was replaced. It must be set before the
// window's next message, because replacementProc passes everything on through it.
WNDPROC previousProc = nullptr;

LRESULT replacementProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_USER) seen().push_back("sub " + nameOf(message));
  // Returns the earlier procedure's result unchanged, so the sender still gets 42.
  return CallWindowProcW(previousProc, window, message, wParam, lParam);
}

class WindowMessagesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    seen().clear();
  }
  // The id travels in the menu argument, which for a child window is its control id. The rectangle
  // is the work area between the title strip and the menu bar.
  HWND createWindow(const char16_t* className, DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr,
                    int id = 0) {
    return CreateWindowExW(0, className, u"", style, 0, 26, 240, 268, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }
};

TEST_F(WindowMessagesTest, ReplacedProcedureSeesMessagesFirstAndPassesThemOn) {
  registerClass(u"Recording", recordingProc);
  HWND window = createWindow(u"Recording");
  previousProc = reinterpret_cast<WNDPROC>(SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(replacementProc)));
  EXPECT_EQ(previousProc, recordingProc);
  EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(replacementProc));

  // A sent message runs the procedure before the call returns, while the posted one below waits in
  // the queue until it is dispatched.
  EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 42);
  PostMessageW(window, WM_USER + 2, 0, 0);
  MSG message;
  ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, WM_USER + 2);
  // DispatchMessageW hands back the procedure's own result, which comes through both procedures.
  EXPECT_EQ(DispatchMessageW(&message), 42);
  EXPECT_EQ(seen(), (std::vector<std::string>{"sub user+1", "base user+1", "sub user+2", "base user+2"}));

  // The user-data slot holds a whole pointer.
  int object = 0;
  // The call returns the slot's earlier value, 0 for a new window.
  EXPECT_EQ(SetWindowLongW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&object)), 0);
  EXPECT_EQ(GetWindowLongW(window, GWL_USERDATA), reinterpret_cast<LONG_PTR>(&object));
}

TEST_F(WindowMessagesTest, StaleHandlesAreRefused) {
  registerClass(u"Recording", recordingProc);
  HWND window = createWindow(u"Recording");
  // From here the handle is not null but names no window. Each call below must notice that and
  // report failure through its return value.
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_EQ(SetWindowLongW(window, GWL_USERDATA, 5), 0);
  // A handle that was never given out is refused in the same way as one whose window is gone.
  EXPECT_FALSE(InvalidateRect(reinterpret_cast<HWND>(uintptr_t{0x12345}), nullptr, TRUE));
}

LRESULT paintCountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    seen().push_back("paint");
    PAINTSTRUCT paint;
    // The BeginPaint and EndPaint pair validates the window. Without it WM_PAINT would be handed
    // out again and again.
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  if (message >= WM_USER) seen().push_back(nameOf(message));
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowMessagesTest, PaintComesOnlyWhenNothingIsPostedAndUntilValidated) {
  registerClass(u"Painting", paintCountingProc);
  HWND window = createWindow(u"Painting");
  PostMessageW(window, WM_USER + 1, 0, 0);
  PostMessageW(window, WM_USER + 2, 0, 0);
  MSG message;
  // A paint that is only looked at stays in the queue.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  // The posted message comes first although the new window also needs painting. PM_NOREMOVE leaves
  // it queued, so the loop below gets it again.
  EXPECT_EQ(message.message, WM_USER + 1);
  std::vector<UINT> order;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    order.push_back(message.message);
    // The device's title strip and menu-bar area are painted as they come; this window is not.
    if (message.message != WM_PAINT || message.hwnd != window) DispatchMessageW(&message);
    // A paint for one of the device's own windows doesn't count: its entry is taken out and the
    // round is repeated, so the three rounds hold this window's messages.
    if (message.message == WM_PAINT && message.hwnd != window) --i, order.pop_back();
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT}));
  // Not yet validated: the paint is still there.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_PAINT);
  EXPECT_EQ(message.hwnd, window);
  DispatchMessageW(&message);
  pumpPending();
  // Dispatching the paint validated the window, so nothing is left to hand out.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  // The paint was fetched twice but dispatched once, so it is recorded once.
  EXPECT_EQ(seen(), (std::vector<std::string>{"user+1", "user+2", "paint"}));
}

// WM_USER+1 runs a nested loop; WM_USER+2 (inside it) quits with 7; after the inner loop the handler
// posts WM_USER+3, which quits the outer loop with 9.
LRESULT nestingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_USER + 1: {
      seen().push_back("inner starts");
      // Posted from inside the handler, so the nested loop below is the one that fetches it.
      PostMessageW(window, WM_USER + 2, 0, 0);
      MSG inner;
      while (GetMessageW(&inner, nullptr, 0, 0)) DispatchMessageW(&inner);
      // The GetMessageW call that ended the loop filled in the quit message, whose wParam is the
      // exit code, here 7.
      seen().push_back("inner ended " + std::to_string(inner.wParam));
      // Posted after the inner loop has ended, so it stays for the outer loop, which goes on once
      // this handler returns.
      PostMessageW(window, WM_USER + 3, 0, 0);
      return 0;
    }
    case WM_USER + 2: PostQuitMessage(7); return 0;
    case WM_USER + 3:
      seen().push_back("outer goes on");
      PostQuitMessage(9);
      return 0;
    default: return paintCountingProc(window, message, wParam, lParam);
  }
}

TEST_F(WindowMessagesTest, QuitEndsOnlyTheInnermostLoop) {
  registerClass(u"Nesting", nestingProc);
  HWND window = createWindow(u"Nesting");
  PostMessageW(window, WM_USER + 1, 0, 0);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  // The outer loop sees its own code 9. The 7 was used up by the inner loop and must not end this
  // one as well.
  EXPECT_EQ(message.wParam, 9u);
  // The quit comes before paints, so the inner loop took it first.
  EXPECT_EQ(seen(), (std::vector<std::string>{"inner starts", "inner ended 7", "outer goes on"}));
  // A quit ends a loop and destroys no window.
  EXPECT_TRUE(IsWindow(window));
}

std::vector<uint64_t>& timerTimes() {
  static std::vector<uint64_t> times;
  return times;
}

// Records when its timers fire; key 'R' restarts timer 123, key 'K' kills it. WM_CLOSE (the device
// switching off) ends the loop.
LRESULT timerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Packs time and id into one number: timer 123 at 5000 ms gives 5000 * 1000 + 123 = 5000123. Ids
  // must stay below 1000 to keep the two apart.
  if (message == WM_TIMER) timerTimes().push_back(runtime().backend().nowMs() * 1000 + wParam);
  // Setting a timer with an id already in use replaces it, so the period starts again from the
  // time of the key.
  if (message == WM_KEYDOWN && wParam == 'R') SetTimer(window, 123, 5000, nullptr);
  if (message == WM_KEYDOWN && wParam == 'K') KillTimer(window, 123);
  // WM_CLOSE goes to the default processing, which destroys the window, and that brings control
  // here to end the loop.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowMessagesTest, TimersFireInVirtualTimeAndCanBeRestartedAndKilled) {
  // Each fire is recorded as time * 1000 + id.
  struct Case {
    const char* name;
    std::vector<std::variant<int, char>> script;  // a pause in ms, or a key
    std::vector<uint64_t> fires;
  };
  // With a period of 5000, a 12000 ms script has fires at 5000 and 10000; the next, at 15000, lies
  // past its end. A restart at 3000 moves the fire to 3000 + 5000 = 8000, and the script stops at
  // 9000, before another. The last script stops 1 ms short of the first fire.
  const std::vector<Case> cases = {
      {"fires after its period, then again", {12000}, {5000123, 10000123}},
      {"a restart moves it", {3000, 'R', 6000}, {8000123}},
      {"a kill stops it", {3000, 'K', 9000}, {}},
      {"not before its time", {4999}, {}},
  };
  registerClass(u"Timing", timerProc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timerTimes().clear();
    // Each case starts at time 0, so the expected fires can be written as absolute times.
    backend().now = 0;
    // The script is filled before the window exists, but its steps are taken once the loop below
    // asks for input. The alternative held tells a pause (int) from a key (char).
    for (const auto& step : c.script) {
      if (std::holds_alternative<int>(step))
        pause(static_cast<uint64_t>(std::get<int>(step)));
      else
        key(static_cast<UINT>(std::get<char>(step)));
    }
    HWND window = createWindow(u"Timing");
    // Keys go to the focus window, so this window has to be in front to get 'R' and 'K'.
    SetForegroundWindow(window);
    SetTimer(window, 123, 5000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    EXPECT_EQ(timerTimes(), c.fires);
    // The loop ended through the window's destruction, so no window or timer is left for the next
    // case.
    EXPECT_FALSE(IsWindow(window));
  }
}

TEST_F(WindowMessagesTest, TheLoopWaitsForTheNextTimerWithoutSpinning) {
  registerClass(u"Timing", timerProc);
  HWND window = createWindow(u"Timing");
  SetTimer(window, 1, 5000, nullptr);
  pause(5000);
  timerTimes().clear();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) {
    DispatchMessageW(&message);
    // Stops at the first fire. Going on would wait again and add to the recorded timeouts.
    if (message.message == WM_TIMER) break;
  }
  EXPECT_EQ(timerTimes(), (std::vector<uint64_t>{5000001}));
  ASSERT_FALSE(backend().timeouts.empty());
  EXPECT_EQ(backend().timeouts.front(), 5000);
  // One wait of the full 5000 ms. A loop that polled would have recorded several shorter ones.
  EXPECT_EQ(backend().timeouts.size(), 1u);
}

LRESULT dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The low word of WM_COMMAND's wParam is the control or command id.
  if (message == WM_COMMAND) seen().push_back("command " + std::to_string(LOWORD(wParam)));
  if (message == WM_KEYDOWN) seen().push_back("keydown " + std::to_string(wParam));
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowMessagesTest, DialogFilterMovesFocusWithTabAndCancelsWithEscape) {
  registerClass(u"Dialog", dialogProc);
  HWND dialog = createWindow(u"Dialog");
  // Three children with ids 1, 2 and 3, of which the second has no WS_TABSTOP, so moving by Tab
  // must skip it.
  HWND first = createWindow(u"Dialog", WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog, 1);
  createWindow(u"Dialog", WS_CHILD | WS_VISIBLE, dialog, 2);  // not a tab stop
  HWND third = createWindow(u"Dialog", WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog, 3);
  EXPECT_EQ(GetDlgItem(dialog, 3), third);
  // With no starting control the search gives the first tab stop.
  EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), first);
  // Going backwards from the first tab stop wraps round to the last, which is 3.
  EXPECT_EQ(GetNextDlgTabItem(dialog, first, TRUE), third);

  key(VK_TAB);
  key(VK_TAB);
  key(VK_TAB);
  key(VK_LEFT);
  key(VK_ESCAPE);
  std::vector<HWND> focusAfterTabs;
  MSG message;
  // dialogProc posts no quit when its window goes, so the loop is bounded by a count of key
  // messages. Other messages, such as paints, are dispatched without being counted.
  for (int handled = 0; handled < 10 && GetMessageW(&message, nullptr, 0, 0);) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP && message.message != WM_CHAR) {
      DispatchMessageW(&message);
      continue;
    }
    ++handled;
    // Picks out the key-down, so each Tab adds one focus entry and its key-up adds none.
    bool isTabDown = message.message == WM_KEYDOWN && message.wParam == VK_TAB;
    // A true result means the filter has already handled the message. Dispatching it as well would
    // handle the key twice.
    if (!IsDialogMessageW(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (isTabDown) focusAfterTabs.push_back(GetFocus());
  }
  // The first Tab enters at 1, the second skips 2 and lands on 3, and the third wraps back to 1.
  EXPECT_EQ(focusAfterTabs, (std::vector<HWND>{first, third, first}));
  // The arrow passed the filter and reached the focus window; Escape became IDCANCEL to the dialog.
  EXPECT_EQ(seen(), (std::vector<std::string>{"keydown 37", "command 2"}));
}

TEST_F(WindowMessagesTest, DialogFilterLeavesOtherWindowsMessagesAlone) {
  registerClass(u"Dialog", dialogProc);
  HWND main = createWindow(u"Dialog");
  HWND dialog = createWindow(u"Dialog");
  // Built by hand and addressed to main, which is neither the dialog nor a child of it. Escape
  // would cancel the dialog if the filter looked at the key alone.
  MSG escape{main, WM_KEYDOWN, VK_ESCAPE, 0, 0, POINT{0, 0}};
  EXPECT_FALSE(IsDialogMessageW(dialog, &escape));
  EXPECT_TRUE(seen().empty());
}

LRESULT focusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_KEYDOWN)
    seen().push_back(nameOf(message) + " " + std::to_string(GetWindowLongW(window, GWL_ID)));
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowMessagesTest, FocusMovesWithActivationAndKeysGoToTheFocusWindow) {
  registerClass(u"Focus", focusProc);
  // Created hidden so that its id can be set before ShowWindow gives it the focus. Otherwise the
  // first entry would not carry id 1.
  HWND main = createWindow(u"Focus", WS_POPUP);
  SetWindowLongW(main, GWL_ID, 1);
  ShowWindow(main, SW_SHOW);
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_EQ(GetFocus(), main);

  // Owned by main and hidden at first, again so that id 2 is in place before the focus arrives.
  HWND page = CreateWindowExW(0, u"Focus", u"", WS_POPUP, 0, 160, 240, 100, main, nullptr, nullptr, nullptr);
  SetWindowLongW(page, GWL_ID, 2);
  HWND view = createWindow(u"Focus", WS_CHILD | WS_VISIBLE | WS_TABSTOP, page, 3);
  ShowWindow(page, SW_SHOW);
  EXPECT_EQ(GetForegroundWindow(), page);
  SetFocus(view);
  key(VK_DOWN);
  // The loop below stops at the key-up, before the device switches off, so the page is still there
  // to be destroyed by the test.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) && message.message != WM_KEYUP) DispatchMessageW(&message);
  DestroyWindow(page);
  // With the page gone its owner comes to the front again and takes the focus.
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_EQ(GetFocus(), main);
  // Showing the page moves the focus from 1 to 2, and SetFocus moves it from 2 to 3. The key then
  // reaches 3, not the page. Destroying the page takes the focus from 3 straight to 1, with no
  // stop at 2.
  EXPECT_EQ(seen(), (std::vector<std::string>{"setfocus 1", "killfocus 1", "setfocus 2", "killfocus 2",
                                              "setfocus 3", "keydown 3", "killfocus 3", "setfocus 1"}));
}

}  // namespace
}  // namespace device::testing
