// The window system presents only what was drawn since the last present: input that draws nothing
// presents nothing, a drawing presents its own area, and what is presented always matches the screen.
#include <gtest/gtest.h>

#include <vector>

#include "window_test_device.h"

namespace device::testing {
namespace {

constexpr RECT kWindowRect{20, 40, 220, 240};
constexpr RECT kInvalidated{10, 20, 30, 25};  // client coordinates
constexpr RECT kDrawnDirectly{50, 60, 53, 70};

// Paints itself white; 'I' invalidates a small area, 'D' draws a small area through a context of its
// own, 'M' opens a message box, 'V' moves and shrinks the window; every other key and the stylus change nothing.
LRESULT presentedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == 'I') InvalidateRect(window, &kInvalidated, FALSE);
      if (wParam == 'D') {
        HDC dc = GetDC(window);
        FillRect(dc, &kDrawnDirectly, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window, dc);
      }
      if (wParam == 'M') MessageBoxW(window, u"Shown and answered", u"Box", MB_OK);
      if (wParam == 'V') MoveWindow(window, 40, 70, 150, 100, TRUE);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

RECT onScreen(const RECT& client) {
  return RECT{client.left + kWindowRect.left, client.top + kWindowRect.top, client.right + kWindowRect.left,
              client.bottom + kWindowRect.top};
}

class WindowPresentTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    registerClass(u"Presented", presentedProc);
    window_ = CreateWindowExW(0, u"Presented", u"Presented", WS_POPUP | WS_VISIBLE, kWindowRect.left, kWindowRect.top,
                              kWindowRect.right - kWindowRect.left, kWindowRect.bottom - kWindowRect.top, nullptr,
                              nullptr, nullptr, nullptr);
    SetForegroundWindow(window_);
  }
  void run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The presents made between the given wait and the one after it (the input of that wait's answer).
  std::vector<RECT> presentsAfterWait(size_t wait) {
    const std::vector<size_t>& before = backend().presentsBeforeWait;
    return std::vector<RECT>(backend().presents.begin() + static_cast<std::ptrdiff_t>(before[wait]),
                             backend().presents.begin() + static_cast<std::ptrdiff_t>(before[wait + 1]));
  }

  HWND window_ = nullptr;
};

bool sameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!rect::equal(a[i], b[i])) return false;
  return true;
}

TEST_F(WindowPresentTest, InputThatDrawsNothingPresentsNothing) {
  key(VK_DOWN);
  key('X');
  tap(100, 100);
  pause(50);
  run();
  ASSERT_GE(backend().presentsBeforeWait.size(), 6u);
  EXPECT_GT(backend().presentsBeforeWait[0], 0u) << "the first wait shows the window as it was painted";
  // Down and up of two keys, down and up of the stylus, the pause: none of them drew anything.
  for (size_t wait = 0; wait < 6; ++wait) EXPECT_TRUE(presentsAfterWait(wait).empty()) << "after wait " << wait;
  EXPECT_EQ(backend().waitsShowingOldPixels, 0);
}

TEST_F(WindowPresentTest, ADrawingPresentsOnlyItsOwnArea) {
  key('I');
  key('D');
  run();
  ASSERT_GE(backend().presentsBeforeWait.size(), 5u);
  EXPECT_TRUE(sameRects(presentsAfterWait(0), {onScreen(kInvalidated)}));
  EXPECT_TRUE(presentsAfterWait(1).empty());
  EXPECT_TRUE(sameRects(presentsAfterWait(2), {onScreen(kDrawnDirectly)}));
  EXPECT_TRUE(presentsAfterWait(3).empty());
  EXPECT_EQ(backend().waitsShowingOldPixels, 0);
}

TEST_F(WindowPresentTest, WhatIsPresentedMatchesTheScreenThroughBoxesAndMoves) {
  key('M');
  key(VK_RETURN);  // answers the box
  key('V');
  key('D');
  run();
  ASSERT_FALSE(IsWindow(window_));
  EXPECT_GE(backend().presentsBeforeWait.size(), 9u);
  EXPECT_EQ(backend().waitsShowingOldPixels, 0);
}

TEST_F(WindowPresentTest, SleepPresentsWhatWasDrawnBeforeIt) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  const size_t before = backend().presents.size();
  Sleep(10);
  EXPECT_EQ(backend().presents.size(), before) << "nothing was drawn since the look";
  HDC dc = GetDC(window_);
  FillRect(dc, &kDrawnDirectly, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window_, dc);
  Sleep(10);
  ASSERT_EQ(backend().presents.size(), before + 1);
  EXPECT_TRUE(rect::equal(backend().presents.back(), onScreen(kDrawnDirectly)));
}

}  // namespace
}  // namespace device::testing
