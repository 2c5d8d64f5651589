// The device's windows: records in a handle table, relations by handle (never by pointer, so a
// window destroyed by a message handler leaves no dangling link), and the top-level z-order.
#include "platform/window/window_tree.h"

#include <algorithm>

#include "platform/window/visible_regions.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_system_state.h"

namespace device {
namespace {

WindowTreeState& tree() { return windowSystemState().tree; }

// The index in the top-level list where a window of this band goes when brought to the front.
size_t frontOfBand(const Window& window) {
  if (window.isOverlay) return 0;
  const std::vector<HWND>& list = tree().topLevels;
  size_t index = 0;
  while (index < list.size()) {
    Window* other = findWindow(list[index]);
    if (!other || !other->isOverlay) break;
    ++index;
  }
  return index;
}

void eraseHandle(std::vector<HWND>& list, HWND handle) {
  list.erase(std::remove(list.begin(), list.end(), handle), list.end());
}

}  // namespace

Window* findWindow(HWND handle) { return tree().table.find(fromHandle(handle)); }

Window* addWindow(std::unique_ptr<Window> window) {
  Window* record = window.get();
  uintptr_t value = tree().table.add(std::move(window));
  if (value == 0) return nullptr;
  record->handle = toHandle<HWND>(value);
  record->serial = tree().nextSerial++;
  return record;
}

uint64_t nextWindowSerial() { return tree().nextSerial; }

void removeWindow(HWND handle) {
  tree().table.remove(fromHandle(handle));
  markVisibleRegionsStale();
}

const std::vector<HWND>& topLevelWindows() { return tree().topLevels; }

void linkTopLevel(Window& window) {
  markVisibleRegionsStale();
  std::vector<HWND>& list = tree().topLevels;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(frontOfBand(window)), window.handle);
}

void unlinkTopLevel(Window& window) {
  markVisibleRegionsStale();
  eraseHandle(tree().topLevels, window.handle);
}

void bringToFront(Window& window) {
  if (isChildWindow(window)) return;
  unlinkTopLevel(window);
  linkTopLevel(window);
  // Owned windows stay above their owner, in their present order among themselves.
  std::vector<HWND> owned = ownedWindows(window.handle);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (Window* ownedWindow = findWindow(*it)) bringToFront(*ownedWindow);
}

// A new child goes below its older siblings, so the z-order of children is their creation order,
// which is also the order in which Tab visits them.
void linkChild(Window& parent, Window& child) {
  markVisibleRegionsStale();
  child.parent = parent.handle;
  parent.children.push_back(child.handle);
}

void unlinkChild(Window& child) {
  markVisibleRegionsStale();
  if (Window* parent = findWindow(child.parent)) eraseHandle(parent->children, child.handle);
}

std::vector<HWND> ownedWindows(HWND owner) {
  std::vector<HWND> owned;
  for (HWND handle : tree().topLevels) {
    Window* window = findWindow(handle);
    if (window && window->owner == owner && owner) owned.push_back(handle);
  }
  return owned;
}

bool isChildWindow(const Window& window) { return (window.style & WS_CHILD) != 0; }

// A caption has no drawn part on this device (the title strip shows the title), so only a plain
// border takes pixels from the client area.
bool hasFrame(const Window& window) { return (window.style & WS_CAPTION) == WS_BORDER; }

bool isShown(const Window& window) {
  const Window* current = &window;
  while (current) {
    if (!(current->style & WS_VISIBLE)) return false;
    if (!isChildWindow(*current)) return true;
    current = findWindow(current->parent);
  }
  return false;
}

bool isInside(HWND handle, HWND ancestor) {
  Window* window = findWindow(handle);
  while (window) {
    if (window->handle == ancestor) return true;
    if (!isChildWindow(*window)) return false;
    window = findWindow(window->parent);
  }
  return false;
}

Window* topLevelOf(Window& window) {
  Window* current = &window;
  while (current && isChildWindow(*current)) current = findWindow(current->parent);
  return current;
}

RECT windowScreenRect(const Window& window) {
  RECT rect = window.rect;
  if (isChildWindow(window))
    if (const Window* parent = findWindow(window.parent)) {
      RECT origin = clientScreenRect(*parent);
      rect = RECT{rect.left + origin.left, rect.top + origin.top, rect.right + origin.left, rect.bottom + origin.top};
    }
  return rect;
}

RECT clientScreenRect(const Window& window) {
  RECT rect = windowScreenRect(window);
  if (hasFrame(window) && rect.right - rect.left >= 2 && rect.bottom - rect.top >= 2)
    rect = RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  return rect;
}

RECT clientRect(const Window& window) {
  RECT rect = clientScreenRect(window);
  return RECT{0, 0, std::max<LONG>(0, rect.right - rect.left), std::max<LONG>(0, rect.bottom - rect.top)};
}

}  // namespace device

void device::markAsOverlay(HWND handle) {
  Window* window = findWindow(handle);
  if (!window || isChildWindow(*window) || window->isOverlay) return;
  VisibilityChange change;
  unlinkTopLevel(*window);
  window->isOverlay = true;
  linkTopLevel(*window);
}
