// Which pixels of the screen each window may draw on: its rectangle inside its parent's client area,
// minus every window above it (owned windows above their owner, children above their parent's
// client area, the layer's chrome above everything).
#pragma once

#include <map>
#include <vector>

#include "platform/window/window_tree.h"

namespace device {

// Brings the visible regions of every window (and of the bare screen behind them) up to date. They are
// computed again only after a change of z-order, geometry or visibility, not at every use: a drawing
// context or an invalidation in a quiet moment finds them as they were.
void updateVisibleRegions();
// Notes that the regions no longer hold: a window was linked, unlinked or restyled.
void markVisibleRegionsStale();

// The part of the screen that no window covers.
const Region& visibleDesktop();

// The windows whose visible region is not empty, as last computed (without bringing them up to
// date); every other window shows nothing.
const std::vector<HWND>& exposedWindows();

// Wraps a change of z-order, geometry or visibility (and marks the regions stale): what the change uncovers is added to the update
// regions of the windows that now show it, and bare screen that it uncovers is cleared.
class VisibilityChange {
 public:
  VisibilityChange();
  ~VisibilityChange();
  VisibilityChange(const VisibilityChange&) = delete;
  VisibilityChange& operator=(const VisibilityChange&) = delete;

 private:
  struct Before {
    Region window;
    Region client;
  };
  std::map<HWND, Before> before_;
  Region desktopBefore_;
};

}  // namespace device
