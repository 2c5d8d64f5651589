// The window system's input: stylus messages to the window on top (or the capture window) in client
// coordinates, keys to the focus window, soft keys to the foreground window's menu bar, and the device's
// switching off as WM_CLOSE.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/window/window_hooks.h"
#include "window_test_device.h"

namespace device::testing {
namespace {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  int x;
  int y;
  bool operator==(const Received&) const = default;
};

void PrintTo(const Received& r, std::ostream* out) {
  *out << "{" << r.window << ", 0x" << std::hex << r.message << std::dec << ", " << r.wParam << ", " << r.x << ", "
       << r.y << "}";
}

std::vector<Received>& received() {
  static std::vector<Received> list;
  return list;
}

LRESULT inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      // Client coordinates are unsigned 16-bit values; left of or above the client area they wrap.
      received().push_back(Received{window, message, wParam, static_cast<int16_t>(LOWORD(lParam)),
                                    static_cast<int16_t>(HIWORD(lParam))});
      return 0;
    case WM_MOUSEWHEEL:
      // The turn is signed in its high word; the point is on the screen.
      received().push_back(Received{window, message, static_cast<WPARAM>(static_cast<int16_t>(HIWORD(wParam))),
                                    static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
      break;
    case WM_KEYDOWN:
    case WM_CLOSE: received().push_back(Received{window, message, wParam, 0, 0}); break;
    case WM_DESTROY:
      // The main window's end ends the loop; it alone has neither parent nor owner.
      if (!GetParent(window)) PostQuitMessage(0);
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class WindowInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    received().clear();
    registerClass(u"Input", inputProc);
    main_ = create(WS_POPUP | WS_VISIBLE, RECT{0, 26, 240, 294}, nullptr);
    page_ = create(WS_POPUP | WS_VISIBLE, RECT{0, 159, 240, 268}, main_);
    view_ = create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{4, 4, 236, 105}, page_);
  }
  HWND create(DWORD style, const RECT& rect, HWND parent) {
    return CreateWindowExW(0, u"Input", u"", style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
  }
  // Runs the loop on what the script holds; the loop ends when the device is switched off.
  void runUntilSwitchedOff() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  }
  std::vector<Received> stylusOnly() {
    std::vector<Received> result;
    for (const Received& r : received())
      if (r.message != WM_CLOSE && r.message != WM_KEYDOWN) result.push_back(r);
    return result;
  }

  HWND main_ = nullptr;
  HWND page_ = nullptr;
  HWND view_ = nullptr;
};

TEST_F(WindowInputTest, ATapGoesToTheTopmostWindowUnderItInClientCoordinates) {
  tap(30, 100);   // the main window, above the page
  tap(30, 200);   // the page's view, inside its border
  tap(2, 161);    // the page itself, around the view
  tap(120, 10);   // the title strip: none of these windows
  runUntilSwitchedOff();
  EXPECT_EQ(stylusOnly(), (std::vector<Received>{
                              {main_, WM_LBUTTONDOWN, MK_LBUTTON, 30, 74},
                              {main_, WM_LBUTTONUP, 0, 30, 74},
                              {view_, WM_LBUTTONDOWN, MK_LBUTTON, 25, 36},
                              {view_, WM_LBUTTONUP, 0, 25, 36},
                              {page_, WM_LBUTTONDOWN, MK_LBUTTON, 2, 2},
                              {page_, WM_LBUTTONUP, 0, 2, 2},
                          }));
}

TEST_F(WindowInputTest, TheCaptureWindowGetsEveryStylusMessage) {
  SetCapture(main_);
  EXPECT_EQ(GetCapture(), main_);
  stylus(InputEvent::Kind::StylusDown, 30, 200);
  stylus(InputEvent::Kind::StylusMove, 5, 10);
  stylus(InputEvent::Kind::StylusUp, 5, 10);
  runUntilSwitchedOff();
  EXPECT_EQ(stylusOnly(), (std::vector<Received>{
                              {main_, WM_LBUTTONDOWN, MK_LBUTTON, 30, 174},
                              {main_, WM_MOUSEMOVE, MK_LBUTTON, 5, -16},
                              {main_, WM_LBUTTONUP, 0, 5, -16},
                          }));
}

TEST_F(WindowInputTest, ADisabledChildPassesTapsToItsParent) {
  SetWindowLongW(view_, GWL_STYLE, GetWindowLongW(view_, GWL_STYLE) | WS_DISABLED);
  tap(30, 200);
  runUntilSwitchedOff();
  ASSERT_FALSE(stylusOnly().empty());
  EXPECT_EQ(stylusOnly().front(), (Received{page_, WM_LBUTTONDOWN, MK_LBUTTON, 30, 41}));
}

TEST_F(WindowInputTest, AWheelTurnGoesToTheWindowUnderThePointerWhateverHasTheFocusOrCapture) {
  SetFocus(main_);
  SetCapture(main_);
  auto wheel = [&](int x, int y, int notches) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.x = x;
    event.y = y;
    event.notches = notches;
    backend().steps.push_back(event);
  };
  wheel(30, 200, -2);   // the page's view: two notches towards the user
  wheel(30, 100, 1);    // the main window
  wheel(120, 10, 3);    // the title strip: none of these windows
  wheel(30, 200, 0);    // no turn at all
  wheel(30, 200, 1000); // more than the message's field holds
  runUntilSwitchedOff();
  std::vector<Received> wheels;
  for (const Received& r : received())
    if (r.message == WM_MOUSEWHEEL) wheels.push_back(r);
  const auto most = static_cast<WPARAM>(static_cast<int16_t>((INT16_MAX / WHEEL_DELTA) * WHEEL_DELTA));
  EXPECT_EQ(wheels, (std::vector<Received>{
                        {view_, WM_MOUSEWHEEL, static_cast<WPARAM>(-2 * WHEEL_DELTA), 30, 200},
                        {main_, WM_MOUSEWHEEL, static_cast<WPARAM>(WHEEL_DELTA), 30, 100},
                        {view_, WM_MOUSEWHEEL, most, 30, 200},
                    }));
}

TEST_F(WindowInputTest, KeysGoToTheFocusAndSoftKeysToTheForegroundWindowsMenuBar) {
  HWND mainBar = create(WS_POPUP, RECT{0, 294, 240, 320}, main_);
  HWND pageBar = create(WS_POPUP, RECT{0, 294, 240, 320}, page_);
  setMenuBarFor(main_, mainBar);
  setMenuBarFor(page_, pageBar);
  EXPECT_EQ(menuBarFor(page_), pageBar);
  // The page is in front: its bar is the one shown.
  EXPECT_TRUE(IsWindowVisible(pageBar));
  EXPECT_FALSE(IsWindowVisible(mainBar));
  SetFocus(view_);
  key(VK_F1);
  key(VK_UP);
  runUntilSwitchedOff();
  // The loop ended by closing the page (its bar went with it), then the main window.
  EXPECT_FALSE(IsWindow(pageBar));
  EXPECT_FALSE(IsWindow(mainBar));
  EXPECT_EQ(received(), (std::vector<Received>{
                            {pageBar, WM_KEYDOWN, VK_F1, 0, 0},
                            {view_, WM_KEYDOWN, VK_UP, 0, 0},
                            {page_, WM_CLOSE, 0, 0, 0},
                            {main_, WM_CLOSE, 0, 0, 0},
                        }));
}

TEST_F(WindowInputTest, SwitchingOffClosesTheForegroundWindowFirst) {
  DestroyWindow(page_);
  runUntilSwitchedOff();
  EXPECT_EQ(received(), (std::vector<Received>{{main_, WM_CLOSE, 0, 0, 0}}));
  EXPECT_FALSE(IsWindow(main_));
}

}  // namespace
}  // namespace device::testing
