// Visible regions, computed front to back: each window gets what lies inside its rectangle and its
// ancestors' client areas and is not yet taken by a window above it.
#include "platform/window/visible_regions.h"

#include <algorithm>
#include <vector>

#include "platform/window/painting.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_system_state.h"

namespace device {
namespace {

constexpr Pixel kDesktopColor = 0x000000;

VisibleRegionsState& regions() { return windowSystemState().regions; }

Region& desktop() { return regions().desktop; }

void clearRegions(Window& window) {
  window.visibleWindow.clear();
  window.visibleClient.clear();
}

// Computes `window` and its children; `covered` holds the screen pixels taken by windows above.
void computeWindow(Window& window, const RECT& clip, const Region& covered, std::vector<HWND>& exposed) {
  if (!(window.style & WS_VISIBLE)) return;
  RECT client = rect::intersection(clientScreenRect(window), clip);
  Region coveredInside = covered;
  for (HWND child : window.children) {
    Window* childWindow = findWindow(child);
    if (!childWindow) continue;
    computeWindow(*childWindow, client, coveredInside, exposed);
    if (childWindow->style & WS_VISIBLE) coveredInside.add(rect::intersection(windowScreenRect(*childWindow), client));
  }
  window.visibleWindow = Region(rect::intersection(windowScreenRect(window), clip));
  window.visibleWindow.subtract(coveredInside);
  window.visibleClient = Region(client);
  window.visibleClient.subtract(coveredInside);
  if (!window.visibleWindow.isEmpty()) exposed.push_back(window.handle);
}

// A window that showed something before and is now hidden, buried or gone from the computation
// shows nothing: its regions are emptied. Windows never computed non-empty were empty already.
void clearNoLongerExposed(const std::vector<HWND>& before, const std::vector<HWND>& now) {
  for (HWND handle : before) {
    if (std::find(now.begin(), now.end(), handle) != now.end()) continue;
    if (Window* window = findWindow(handle)) clearRegions(*window);
  }
}

void recompute() {
  const Surface& screen = screenSurface();
  RECT screenRect{0, 0, screen.width, screen.height};
  Region covered;
  std::vector<HWND> exposed;
  for (HWND handle : topLevelWindows()) {
    Window* window = findWindow(handle);
    if (!window || !(window->style & WS_VISIBLE)) continue;
    RECT shown = rect::intersection(windowScreenRect(*window), screenRect);
    if (covered.covers(shown)) continue;
    computeWindow(*window, screenRect, covered, exposed);
    covered.add(shown);
  }
  clearNoLongerExposed(regions().exposed, exposed);
  regions().exposed = std::move(exposed);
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

const std::vector<HWND>& exposedWindows() { return regions().exposed; }

VisibilityChange::VisibilityChange() {
  updateVisibleRegions();
  for (HWND handle : regions().exposed)
    if (Window* window = findWindow(handle)) before_[handle] = Before{window->visibleWindow, window->visibleClient};
  desktopBefore_ = desktop();
}

// Only windows that show something now can have gained pixels.
VisibilityChange::~VisibilityChange() {
  markVisibleRegionsStale();
  updateVisibleRegions();
  for (HWND handle : regions().exposed) {
    Window* window = findWindow(handle);
    if (!window) continue;
    auto found = before_.find(handle);
    Region gainedClient = window->visibleClient;
    Region gainedWindow = window->visibleWindow;
    if (found != before_.end()) {
      gainedClient.subtract(found->second.client);
      gainedWindow.subtract(found->second.window);
    }
    if (!gainedClient.isEmpty()) addScreenAreaToUpdate(*window, gainedClient, true);
    gainedWindow.subtract(window->visibleClient);
    if (!gainedWindow.isEmpty()) markFrameNeeded(*window);
  }
  Region gainedDesktop = desktop();
  gainedDesktop.subtract(desktopBefore_);
  markScreenDrawn(gainedDesktop);
  Surface& screen = screenSurface();
  for (const RECT& rect : gainedDesktop.rects())
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) screen.at(x, y) = kDesktopColor;
}

}  // namespace device
