// The window system's painting: erase before paint, the class background, direct drawing clipped to
// what other windows leave visible, uncovered areas painted again, and frames of bordered windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_device.h"

namespace device::testing {
namespace {

// Creates windows whose procedures log messages or fill with a known colour, lets the pending
// messages run, then compares the log and single screen pixels with expected values. The window
// procedures have no link to the test object, so they leave their results in the static storage
// behind seen() and paintedArea(). A test must therefore empty that storage after the first paints
// and before the action it measures. Pixels are read only once pumpPending() has delivered the
// paints or a direct drawing call has returned.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

std::vector<std::string>& seen() {
  static std::vector<std::string> list;
  return list;
}

// Paints its client area with the colour in its user-data slot; records erase and paint.
LRESULT paintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    seen().push_back("erase");
    // A nonzero result says the background is done, so no class brush is applied and the pixels
    // come from the paint alone.
    return 1;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // BeginPaint sends any pending erase request before it returns, which is why "paint" is
    // recorded after this call. It also validates the window; without it the paint message would
    // keep coming.
    HDC dc = BeginPaint(window, &paint);
    seen().push_back("paint");
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongW(window, GWL_USERDATA)));
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class WindowPaintingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    seen().clear();
    registerClass(u"Painted", paintingProc);
  }
  // The right and bottom of rect are exclusive: RECT{40, 53, 200, 265} gives a window of 160 by
  // 212. With WS_CHILD the owner argument is the parent and rect is relative to its client area.
  HWND createPainted(COLORREF color, const RECT& rect, HWND owner = nullptr, DWORD style = WS_POPUP | WS_VISIBLE) {
    HWND window = CreateWindowExW(0, u"Painted", u"", style, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
    // The slot is filled only after creation returns, so callers pump messages afterwards to have
    // the window painted in its colour.
    SetWindowLongW(window, GWL_USERDATA, static_cast<LONG_PTR>(color));
    return window;
  }
  Pixel pixel(int x, int y) { return screen().at(x, y); }
};

TEST_F(WindowPaintingTest, AnEraseRequestComesBeforeThePaintAndOnlyWhenAsked) {
  struct Case {
    BOOL erase;
    std::vector<std::string> expected;
  };
  HWND window = createPainted(kRed, RECT{0, 26, 240, 294});
  // Uses up the paint caused by creation, so that each case below records only its own messages.
  pumpPending();
  for (const Case& c : {Case{TRUE, {"erase", "paint"}}, Case{FALSE, {"paint"}}}) {
    seen().clear();
    InvalidateRect(window, nullptr, c.erase);
    // UpdateWindow calls the window procedure directly, so the record is complete without pumping.
    UpdateWindow(window);
    EXPECT_EQ(seen(), c.expected) << "erase " << c.erase;
  }
  // Painted and valid: UpdateWindow has nothing to do.
  seen().clear();
  UpdateWindow(window);
  EXPECT_TRUE(seen().empty());
}

TEST_F(WindowPaintingTest, TheDefaultEraseFillsTheClassBackgroundSystemColour) {
  registerClass(u"Plain", DefWindowProcW, reinterpret_cast<HBRUSH>(SYS_COLOR_FLAG | COLOR_BTNSHADOW));
  CreateWindowExW(0, u"Plain", u"", WS_POPUP | WS_VISIBLE, 10, 40, 20, 20, nullptr, nullptr, nullptr, nullptr);
  pumpPending();
  EXPECT_EQ(pixel(10, 40), pixelFromColor(GetSysColor(COLOR_BTNSHADOW)));
  // The window covers x 10 to 29 and y 40 to 59, so this is its last pixel and x 30 is the first
  // one outside.
  EXPECT_EQ(pixel(29, 59), pixelFromColor(RGB(128, 128, 128)));
  EXPECT_NE(pixel(30, 59), pixelFromColor(RGB(128, 128, 128)));
}

TEST_F(WindowPaintingTest, DirectDrawingIsClippedToWhatAnOwnedWindowLeavesVisible) {
  HWND main = createPainted(kRed, RECT{0, 26, 240, 294});
  // A page over the lower half, as help pages lie over the board.
  createPainted(kGreen, RECT{0, 159, 240, 268}, main);
  pumpPending();
  ASSERT_EQ(pixel(100, 200), pixelFromColor(kGreen));

  HDC dc = GetDC(main);
  ASSERT_NE(dc, nullptr);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  // Reaches past the client area on all sides, so only the clipping of the context can limit the
  // fill.
  RECT everything{-50, -50, 400, 400};
  FillRect(dc, &everything, blue);
  DeleteObject(blue);
  EXPECT_EQ(ReleaseDC(main, dc), 1);

  struct Probe {
    int x, y;
    Pixel expected;
  };
  const Pixel drawn = pixelFromColor(RGB(0, 0, 255));
  // The page covers rows 159 to 267. The probes take the rows on both sides of its top edge, its
  // last row, and a row of the main window below it.
  for (const Probe& probe : {Probe{0, 26, drawn}, Probe{239, 158, drawn}, Probe{0, 159, pixelFromColor(kGreen)},
                             Probe{239, 267, pixelFromColor(kGreen)}, Probe{120, 280, drawn}}) {
    EXPECT_EQ(pixel(probe.x, probe.y), probe.expected) << probe.x << "," << probe.y;
  }
  // Nothing reaches the title strip above the window.
  EXPECT_NE(pixel(120, 10), drawn);
}

TEST_F(WindowPaintingTest, WhatAClosedWindowUncoversIsPaintedAgain) {
  struct Case {
    const char* name;
    bool isDestroyed;
  };
  for (const Case& c : {Case{"hidden", false}, Case{"destroyed", true}}) {
    SCOPED_TRACE(c.name);
    HWND main = createPainted(kRed, RECT{0, 26, 240, 294});
    HWND page = createPainted(kGreen, RECT{40, 53, 200, 265}, main);
    pumpPending();
    ASSERT_EQ(pixel(100, 100), pixelFromColor(kGreen));
    // Both windows write to the same record, so their first paints are dropped here and what
    // follows belongs to the main window.
    seen().clear();
    if (c.isDestroyed)
      DestroyWindow(page);
    else
      ShowWindow(page, SW_HIDE);
    pumpPending();
    EXPECT_EQ(seen(), (std::vector<std::string>{"erase", "paint"}));
    EXPECT_EQ(pixel(40, 53), pixelFromColor(kRed));
    EXPECT_EQ(pixel(199, 264), pixelFromColor(kRed));
    // The next case creates its windows at the same places and must start without this one.
    DestroyWindow(main);
  }
}

RECT& paintedArea() {
  static RECT area;
  return area;
}

LRESULT areaRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    // Each paint overwrites the area of the one before, so a test sees the last one only.
    paintedArea() = paint.rcPaint;
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowPaintingTest, AMovedWindowUncoversOnlyWhatItLeft) {
  registerClass(u"Recording", areaRecordingProc);
  HWND below = CreateWindowExW(0, u"Recording", u"", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr,
                               nullptr, nullptr);
  HWND above = createPainted(kGreen, RECT{0, 159, 240, 268}, below);
  pumpPending();
  // Without this the area of the first paint could be taken for the result of the move.
  paintedArea() = RECT{};
  MoveWindow(above, 0, 200, 240, 68, TRUE);
  pumpPending();
  // In the lower window's client coordinates: rows 159..199 of the screen.
  RECT expected{0, 133, 240, 174};
  EXPECT_EQ(paintedArea().top, expected.top);
  EXPECT_EQ(paintedArea().bottom, expected.bottom);
  EXPECT_EQ(paintedArea().right, expected.right);
  EXPECT_EQ(pixel(10, 210), pixelFromColor(kGreen));
}

TEST_F(WindowPaintingTest, ABorderedChildHasAOnePixelFrameOutsideItsClientArea) {
  HWND page = createPainted(kRed, RECT{40, 53, 200, 265});
  HWND view = createPainted(kGreen, RECT{4, 4, 156, 208}, page, WS_CHILD | WS_VISIBLE | WS_BORDER);
  pumpPending();
  RECT client;
  GetClientRect(view, &client);
  // The child is 152 by 204 outside; one pixel of frame on each side leaves 150 by 202.
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, 202);
  // The page starts at (40, 53) and the child at (4, 4) within it, so the frame begins at (44, 57)
  // and the client area one pixel further in.
  EXPECT_EQ(pixel(44, 57), 0x000000u);    // the frame's corner
  EXPECT_EQ(pixel(45, 58), pixelFromColor(kGreen));
  EXPECT_EQ(pixel(43, 57), pixelFromColor(kRed));  // the page around it
}

}  // namespace
}  // namespace device::testing
