// Foreground, focus and capture: three handles, each changed with the messages that tell the windows
// concerned (WM_ACTIVATE, WM_KILLFOCUS and WM_SETFOCUS).
#include "platform/window/focus_and_capture.h"

#include "platform/window/chrome.h"
#include "platform/window/owner_menu_bars.h"
#include "platform/window/single_instance.h"
#include "platform/window/visible_regions.h"
#include "platform/window/window_system_state.h"

namespace device {
namespace {

FocusState& state() { return windowSystemState().focus; }

bool canBeForeground(const Window& window) {
  return !isChildWindow(window) && !window.isOverlay && !window.isBeingDestroyed && (window.style & WS_VISIBLE);
}

void changeForeground(HWND next) {
  HWND previous = state().foreground;
  if (previous == next) return;
  state().foreground = next;
  if (findWindow(previous)) SendMessageW(previous, WM_ACTIVATE, 0, reinterpret_cast<LPARAM>(next));
  if (!next) SetFocus(nullptr);
  if (findWindow(next)) SendMessageW(next, WM_ACTIVATE, 1, reinterpret_cast<LPARAM>(previous));
  showMenuBarOfForeground();
  refreshTitleStrip();
}

}  // namespace

void activateWindow(Window& window) {
  HWND handle = window.handle;
  {
    VisibilityChange change;
    bringToFront(window);
  }
  changeForeground(handle);
}

// The window that takes over is the topmost one left, not the leaving window's owner: a page opened
// above another page, both owned by the main window, hands the foreground to the page below it.
void activateNextAfter(HWND leaving) {
  if (state().foreground != leaving) return;
  for (HWND handle : topLevelWindows()) {
    Window* candidate = findWindow(handle);
    if (candidate && handle != leaving && canBeForeground(*candidate)) {
      activateWindow(*candidate);
      return;
    }
  }
  changeForeground(nullptr);
}

void forgetFocusOf(HWND window) {
  if (state().focus == window) state().focus = nullptr;
  if (state().capture == window) state().capture = nullptr;
  if (state().foreground == window) state().foreground = nullptr;
}

HWND foregroundWindow() { return state().foreground; }


}  // namespace device

using namespace device;

HWND SetFocus(HWND handle) {
  HWND previous = state().focus;
  if (handle) {
    Window* window = findWindow(handle);
    if (!window || (window->style & WS_DISABLED)) return nullptr;
  }
  if (handle == previous) return previous;
  state().focus = handle;
  if (findWindow(previous)) SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
  // The focus may have moved on inside WM_KILLFOCUS; only a window that still has it is told.
  if (handle && state().focus == handle) SendMessageW(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return state().focus; }

HWND SetCapture(HWND handle) {
  HWND previous = state().capture;
  if (findWindow(handle)) state().capture = handle;
  return previous;
}

BOOL ReleaseCapture() {
  state().capture = nullptr;
  return TRUE;
}

HWND GetCapture() { return state().capture; }

HWND GetForegroundWindow() { return state().foreground; }

BOOL SetForegroundWindow(HWND handle) {
  if (isRemoteWindow(handle)) return raiseOtherCopy() ? TRUE : FALSE;
  Window* window = findWindow(handle);
  if (!window) return FALSE;
  window = topLevelOf(*window);
  if (!window || window->isOverlay) return FALSE;
  activateWindow(*window);
  return TRUE;
}
