// Switching the device off: one request closes every window from the top and ends every message loop
// the program runs one inside the other; a window that refuses to close makes the device wait for
// the next request instead of asking again at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_device.h"

namespace device::testing {
namespace {

struct Nesting {
  HWND main = nullptr;
  int loopsEnded = 0;
  int closesToRefuse = 0;  // of the main window
  std::vector<HWND> closed;
};

Nesting& nesting() {
  static Nesting state;
  return state;
}

void runLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  ++nesting().loopsEnded;
}

// 'N' opens a page over the main window and runs a loop for it, as a program's modal page does; the
// page's loop is not told when the page goes. The main window's end ends the loop that runs then.
LRESULT nestingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == 'N') {
        HWND page = CreateWindowExW(0, u"Nesting", u"", WS_POPUP | WS_VISIBLE, 0, 159, 240, 133, nesting().main, nullptr,
                                    nullptr, nullptr);
        SetForegroundWindow(page);
        runLoop();
      }
      return 0;
    case WM_CLOSE:
      nesting().closed.push_back(window);
      if (window == nesting().main && nesting().closesToRefuse > 0) {
        --nesting().closesToRefuse;
        return 0;
      }
      break;
    case WM_DESTROY:
      if (window == nesting().main) PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class WindowSwitchOffTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    nesting() = Nesting{};
    registerClass(u"Nesting", nestingProc);
    nesting().main = CreateWindowExW(0, u"Nesting", u"Main", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr,
                                     nullptr, nullptr);
    SetForegroundWindow(nesting().main);
  }
};

class WindowSwitchOffDepthTest : public WindowSwitchOffTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowSwitchOffDepthTest, OneRequestClosesEveryPageAndEndsEveryLoop) {
  const int depth = GetParam();
  for (int i = 0; i < depth; ++i) key('N');
  runLoop();
  EXPECT_EQ(backend().quits, 1);
  EXPECT_EQ(nesting().loopsEnded, depth + 1);
  EXPECT_FALSE(IsWindow(nesting().main));
  ASSERT_EQ(nesting().closed.size(), static_cast<size_t>(depth + 1));
  EXPECT_EQ(nesting().closed.back(), nesting().main) << "the pages close from the top, the main window last";
}

INSTANTIATE_TEST_SUITE_P(Depths, WindowSwitchOffDepthTest, ::testing::Values(0, 1, 3, 40));

TEST_F(WindowSwitchOffTest, AWindowThatRefusesToCloseWaitsForTheNextRequest) {
  nesting().closesToRefuse = 1;
  key('N');
  runLoop();
  EXPECT_EQ(backend().quits, 2);
  EXPECT_EQ(nesting().loopsEnded, 2);
  EXPECT_FALSE(IsWindow(nesting().main));
}

}  // namespace
}  // namespace device::testing
