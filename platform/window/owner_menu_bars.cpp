// The pairs (owner, menu bar), registered by the menu bar's own code; the window system keeps the bar
// of the foreground window shown, routes the soft keys to it and destroys it with its owner.
#include "platform/window/owner_menu_bars.h"

#include <map>

#include "platform/window/focus_and_capture.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

std::map<HWND, HWND>& bars() {
  static std::map<HWND, HWND> pairs;
  return pairs;
}

}  // namespace

void setMenuBarFor(HWND owner, HWND menuBar) {
  if (!owner) return;
  if (!menuBar) {
    bars().erase(owner);
    return;
  }
  markAsOverlay(menuBar);
  bars()[owner] = menuBar;
  showMenuBarOfForeground();
}

HWND menuBarFor(HWND owner) {
  auto found = bars().find(owner);
  return found == bars().end() ? nullptr : found->second;
}

void showMenuBarOfForeground() {
  HWND foreground = foregroundWindow();
  // The other bars are hidden first, so the shown one never overlaps another for a moment.
  for (const auto& [owner, bar] : bars())
    if (owner != foreground) ShowWindow(bar, SW_HIDE);
  if (HWND bar = menuBarFor(foreground)) ShowWindow(bar, SW_SHOW);
}

void forgetMenuBarsOf(HWND window) {
  for (auto it = bars().begin(); it != bars().end();) {
    if (it->first == window || it->second == window)
      it = bars().erase(it);
    else
      ++it;
  }
}

void clearMenuBars() { bars().clear(); }

}  // namespace device
