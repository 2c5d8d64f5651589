// Showing, hiding, moving and sizing windows. Each change runs inside a VisibilityChange, so what it
// uncovers is painted again, and a window whose pixels moved is painted whole.
#include <algorithm>

#include "platform/window/focus_and_capture.h"
#include "platform/window/painting.h"
#include "platform/window/visible_regions.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

bool isSameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void showWindow(Window& window) {
  HWND handle = window.handle;
  bool wasVisible = (window.style & WS_VISIBLE) != 0;
  if (!wasVisible) {
    VisibilityChange change;
    window.style |= WS_VISIBLE;
  }
  if (!wasVisible) SendMessageW(handle, WM_SHOWWINDOW, TRUE, 0);
  Window* shown = findWindow(handle);
  if (shown && !isChildWindow(*shown) && !shown->isOverlay && foregroundWindow() != handle) activateWindow(*shown);
}

void hideWindow(Window& window) {
  HWND handle = window.handle;
  if (!(window.style & WS_VISIBLE)) return;
  {
    VisibilityChange change;
    window.style &= ~WS_VISIBLE;
  }
  SendMessageW(handle, WM_SHOWWINDOW, FALSE, 0);
  if (GetFocus() && isInside(GetFocus(), handle)) SetFocus(nullptr);
  activateNextAfter(handle);
}

// Places the window at `rect` (in its parent's client coordinates) and tells it.
void placeWindow(Window& window, const RECT& rect, bool repaint) {
  HWND handle = window.handle;
  RECT old = window.rect;
  if (isSameRect(old, rect)) return;
  bool isMoved = old.left != rect.left || old.top != rect.top;
  {
    VisibilityChange change;
    window.rect = rect;
  }
  // Pixels of a moved window are not carried along on the screen, so it is painted whole.
  if (isMoved || repaint) invalidateWholeWindow(window);
  RECT client = clientRect(window);
  if (isMoved) SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
  if (findWindow(handle) && (old.right - old.left != rect.right - rect.left || old.bottom - old.top != rect.bottom - rect.top))
    SendMessageW(handle, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

}  // namespace
}  // namespace device

using namespace device;

BOOL ShowWindow(HWND handle, int command) {
  Window* window = findWindow(handle);
  if (!window) return FALSE;
  BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
  if (command == SW_HIDE)
    hideWindow(*window);
  else
    showWindow(*window);
  return wasVisible;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* window = findWindow(handle);
  if (!window) return FALSE;
  placeWindow(*window, RECT{x, y, x + std::max(0, width), y + std::max(0, height)}, repaint != FALSE);
  return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND /*insertAfter*/, int x, int y, int width, int height, UINT flags) {
  Window* window = findWindow(handle);
  if (!window) return FALSE;
  RECT rect = window->rect;
  if (!(flags & SWP_NOMOVE)) rect = RECT{x, y, x + (rect.right - rect.left), y + (rect.bottom - rect.top)};
  if (!(flags & SWP_NOSIZE)) rect = RECT{rect.left, rect.top, rect.left + std::max(0, width), rect.top + std::max(0, height)};
  placeWindow(*window, rect, true);
  window = findWindow(handle);
  if (!window) return TRUE;
  if (!(flags & SWP_NOZORDER) && !isChildWindow(*window)) {
    // Only the front is offered as a place in the z-order: the program asks for nothing else.
    if (flags & SWP_NOACTIVATE) {
      VisibilityChange change;
      bringToFront(*window);
    } else {
      activateWindow(*window);
    }
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(handle, SW_SHOW);
  return TRUE;
}

BOOL IsWindowVisible(HWND handle) {
  Window* window = findWindow(handle);
  return window && isShown(*window) ? TRUE : FALSE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
  Window* window = findWindow(handle);
  if (!window || !rect) return FALSE;
  *rect = clientRect(*window);
  return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
  Window* window = findWindow(handle);
  if (!window || !rect) return FALSE;
  *rect = windowScreenRect(*window);
  return TRUE;
}
