// The pairs (owner, menu bar), registered by the menu bar's own code and kept in both windows'
// records; the window system keeps the bar of the foreground window shown, routes the soft keys to it
// and destroys it with its owner.
#include "platform/window/owner_menu_bars.h"

#include <vector>

#include "platform/window/focus_and_capture.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_system_state.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// Undoes the pairing of `owner` with its bar, on both sides.
void unpair(Window& owner) {
  if (Window* bar = findWindow(owner.menuBar)) bar->menuBarOwner = nullptr;
  owner.menuBar = nullptr;
}

}  // namespace

void setMenuBarFor(HWND owner, HWND menuBar) {
  Window* ownerWindow = findWindow(owner);
  if (!ownerWindow) return;
  unpair(*ownerWindow);
  Window* bar = findWindow(menuBar);
  if (!bar) return;
  if (Window* previousOwner = findWindow(bar->menuBarOwner)) unpair(*previousOwner);
  markAsOverlay(menuBar);
  ownerWindow->menuBar = menuBar;
  bar->menuBarOwner = owner;
  showMenuBarOfForeground();
}

HWND menuBarFor(HWND owner) {
  Window* window = findWindow(owner);
  return window ? window->menuBar : nullptr;
}

// Bars are overlays, which stand at the front of the top-level list: the walk ends at the first of
// the program's windows, however many pages are open. The backend hears the shown bar's labels, for
// soft-key buttons of its own.
void showMenuBarOfForeground() {
  HWND foreground = foregroundWindow();
  // The other bars are hidden first, so the shown one never overlaps another for a moment.
  for (HWND handle : std::vector<HWND>(topLevelWindows())) {
    Window* window = findWindow(handle);
    if (!window) continue;
    if (!window->isOverlay) break;
    if (window->menuBarOwner && window->menuBarOwner != foreground) ShowWindow(handle, SW_HIDE);
  }
  HWND shown = menuBarFor(foreground);
  if (shown) ShowWindow(shown, SW_SHOW);
  MenuBarLabelsReader readLabels = windowSystemState().menuBars.labelsReader;
  windowBackend().showSoftKeyLabels(shown && readLabels ? readLabels(shown) : std::vector<std::u16string>{});
}

void setMenuBarLabelsReader(MenuBarLabelsReader reader) { windowSystemState().menuBars.labelsReader = reader; }

void forgetMenuBarsOf(HWND handle) {
  Window* window = findWindow(handle);
  if (!window) return;
  unpair(*window);
  if (Window* owner = findWindow(window->menuBarOwner); owner && owner->menuBar == handle) unpair(*owner);
  window->menuBarOwner = nullptr;
}

}  // namespace device
