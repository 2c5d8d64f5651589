// The device's chrome: two overlay windows with procedures of their own. They draw straight onto the
// screen inside their paint's area, in the colours of a pocket device's shell.
#include "platform/window/chrome.h"

#include "platform/window/focus_and_capture.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_system_state.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

constexpr Pixel kShellBlue = 0x0A246A;
constexpr Pixel kTitleTextColor = 0xFFFFFF;
constexpr int kTitleLeftMargin = 6;

ChromeState& chrome() { return windowSystemState().chrome; }

// Fills the part of the paint that the window shows with the shell's colour; returns that part.
Region fillPaintArea(HWND handle, const PAINTSTRUCT& paint) {
  Window* window = findWindow(handle);
  if (!window) return Region();
  RECT client = clientScreenRect(*window);
  Region area(RECT{paint.rcPaint.left + client.left, paint.rcPaint.top + client.top,
                        paint.rcPaint.right + client.left, paint.rcPaint.bottom + client.top});
  area.intersect(window->visibleClient);
  markScreenDrawn(area);
  Surface& screen = screenSurface();
  for (const RECT& rect : area.rects())
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) screen.at(x, y) = kShellBlue;
  return area;
}

// An untitled window (a help page over the game) shows the title of the window that owns it.
std::u16string foregroundTitle() {
  Window* window = findWindow(foregroundWindow());
  while (window && window->title.empty()) window = findWindow(window->owner);
  return window ? window->title : std::u16string();
}

LRESULT titleStripProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(handle, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(handle, &paint);
  Region area = fillPaintArea(handle, paint);
  if (Window* window = findWindow(handle))
    drawTitleText(foregroundTitle(), kTitleLeftMargin, clientScreenRect(*window), kTitleTextColor, area);
  EndPaint(handle, &paint);
  return 0;
}

LRESULT menuBarAreaProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(handle, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(handle, &paint);
  fillPaintArea(handle, paint);
  EndPaint(handle, &paint);
  return 0;
}

HWND createChromeWindow(const char16_t* className, WNDPROC procedure, const RECT& rect) {
  registerLayerClass(className, procedure, nullptr);
  HWND handle = CreateWindowExW(0, className, u"", WS_POPUP, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
  markAsOverlay(handle);
  ShowWindow(handle, SW_SHOW);
  return handle;
}

}  // namespace

void ensureChrome() {
  if (findWindow(chrome().titleStrip)) return;
  const Surface& screen = screenSurface();
  chrome().titleStrip =
      createChromeWindow(u"DeviceTitleStrip", titleStripProc, RECT{0, 0, screen.width, kTitleStripHeight});
  chrome().menuBarArea = createChromeWindow(
      u"DeviceMenuBarArea", menuBarAreaProc, RECT{0, screen.height - kMenuBarAreaHeight, screen.width, screen.height});
}

void refreshTitleStrip() { InvalidateRect(chrome().titleStrip, nullptr, FALSE); }

HWND titleStripWindow() { return chrome().titleStrip; }


RECT workArea() {
  const Surface& screen = screenSurface();
  return RECT{0, kTitleStripHeight, screen.width, screen.height - kMenuBarAreaHeight};
}

}  // namespace device
