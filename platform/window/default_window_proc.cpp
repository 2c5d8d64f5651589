// The default processing of a message: closing destroys, a paint validates (erasing if asked), an
// erase fills the class background, activation gives the focus, the title is read and written.
#include <algorithm>

#include "device_gdi.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// Fills the client area with the class background: a brush, or a system colour (SYS_COLOR_FLAG | i).
LRESULT eraseWithClassBrush(HWND handle, HDC dc) {
  Window* window = findWindow(handle);
  const WindowClass* windowClass = window ? findWindowClassByAtom(window->classAtom) : nullptr;
  if (!windowClass || !windowClass->background || !dc) return 0;
  RECT client = clientRect(*window);
  auto value = reinterpret_cast<uintptr_t>(windowClass->background);
  if ((value & ~uintptr_t{0xFF}) == SYS_COLOR_FLAG) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(static_cast<int>(value & 0xFF)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  } else {
    FillRect(dc, &client, windowClass->background);
  }
  return 1;
}

LRESULT copyTitle(HWND handle, WPARAM capacity, LPARAM buffer) {
  return GetWindowTextW(handle, reinterpret_cast<LPWSTR>(buffer), static_cast<int>(capacity));
}

}  // namespace
}  // namespace device

using namespace device;

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND: return eraseWithClassBrush(window, reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(window);
      return 0;
    case WM_SETTEXT: return SetWindowTextW(window, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT: return copyTitle(window, wParam, lParam);
    default: return 0;
  }
}
