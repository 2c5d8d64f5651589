// Visible regions, computed front to back: each window gets what lies inside its rectangle and its
// ancestors' client areas and is not yet taken by a window above it.
#include "platform/window/visible_regions.h"

#include "platform/window/painting.h"
#include "platform/window/window_device_link.h"

namespace device {
namespace {

constexpr Pixel kDesktopColor = 0x000000;

struct Regions {
  Region desktop;
  bool isStale = true;
};

Regions& regions() {
  static Regions state;
  return state;
}

Region& desktop() { return regions().desktop; }

void clearHidden(Window& window) {
  window.visibleWindow.clear();
  window.visibleClient.clear();
  for (HWND child : window.children)
    if (Window* childWindow = findWindow(child)) clearHidden(*childWindow);
}

// Computes `window` and its children; `covered` holds the screen pixels taken by windows above.
void computeWindow(Window& window, const RECT& clip, const Region& covered) {
  if (!(window.style & WS_VISIBLE)) {
    clearHidden(window);
    return;
  }
  RECT client = rect::intersection(clientScreenRect(window), clip);
  Region coveredInside = covered;
  for (HWND child : window.children) {
    Window* childWindow = findWindow(child);
    if (!childWindow) continue;
    computeWindow(*childWindow, client, coveredInside);
    if (childWindow->style & WS_VISIBLE) coveredInside.add(rect::intersection(windowScreenRect(*childWindow), client));
  }
  window.visibleWindow = Region(rect::intersection(windowScreenRect(window), clip));
  window.visibleWindow.subtract(coveredInside);
  window.visibleClient = Region(client);
  window.visibleClient.subtract(coveredInside);
}

void recompute() {
  const Surface& screen = screenSurface();
  RECT screenRect{0, 0, screen.width, screen.height};
  Region covered;
  for (HWND handle : topLevelWindows()) {
    Window* window = findWindow(handle);
    if (!window) continue;
    computeWindow(*window, screenRect, covered);
    if (window->style & WS_VISIBLE) covered.add(rect::intersection(windowScreenRect(*window), screenRect));
  }
  desktop() = Region(screenRect);
  desktop().subtract(covered);
}

}  // namespace

void updateVisibleRegions() {
  if (!regions().isStale) return;
  recompute();
  regions().isStale = false;
}

void markVisibleRegionsStale() { regions().isStale = true; }

const Region& visibleDesktop() {
  updateVisibleRegions();
  return desktop();
}

VisibilityChange::VisibilityChange() {
  updateVisibleRegions();
  forEachWindow([this](Window& window) { before_[window.handle] = Before{window.visibleWindow, window.visibleClient}; });
  desktopBefore_ = desktop();
}

VisibilityChange::~VisibilityChange() {
  markVisibleRegionsStale();
  updateVisibleRegions();
  forEachWindow([this](Window& window) {
    auto found = before_.find(window.handle);
    Region gainedClient = window.visibleClient;
    Region gainedWindow = window.visibleWindow;
    if (found != before_.end()) {
      gainedClient.subtract(found->second.client);
      gainedWindow.subtract(found->second.window);
    }
    if (!gainedClient.isEmpty()) addScreenAreaToUpdate(window, gainedClient, true);
    gainedWindow.subtract(window.visibleClient);
    if (!gainedWindow.isEmpty()) markFrameNeeded(window);
  });
  Region gainedDesktop = desktop();
  gainedDesktop.subtract(desktopBefore_);
  markScreenDrawn(gainedDesktop);
  Surface& screen = screenSurface();
  for (const RECT& rect : gainedDesktop.rects())
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) screen.at(x, y) = kDesktopColor;
}

}  // namespace device
