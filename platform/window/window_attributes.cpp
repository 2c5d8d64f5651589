// A window's attributes as the API reads and writes them: title, procedure, user data, id, style,
// its parent or owner, and the lookups of dialog items and windows by class.
#include <algorithm>

#include "platform/window/chrome.h"
#include "platform/window/focus_and_capture.h"
#include "platform/window/single_instance.h"
#include "platform/window/visible_regions.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// A disabled or hidden control is passed over even with WS_TABSTOP set; all three conditions must
// hold.
bool isTabStop(const Window& window) {
  return (window.style & WS_TABSTOP) && (window.style & WS_VISIBLE) && !(window.style & WS_DISABLED);
}

// Showing or hiding a window goes through VisibilityChange, which adds the uncovered pixels to the
// update regions of the windows beneath. The XOR keeps only the bits that differ, so WS_VISIBLE
// survives it just when old and new style disagree on that bit.
void changeStyle(Window& window, DWORD style) {
  bool isVisibilityChange = ((window.style ^ style) & WS_VISIBLE) != 0;
  if (isVisibilityChange) {
    // Its constructor records the regions under the old style and its destructor, at the end of
    // this block, compares them with the new ones, so the assignment must stay between the two.
    VisibilityChange change;
    window.style = style;
  } else {
    // A change of frame or of kind moves the client area: the regions are computed again.
    if (window.style != style) markVisibleRegionsStale();
    window.style = style;
  }
}

// A null class or title matches any window. Titles are compared exactly, letter case included, and
// an empty title matches only an untitled window.
bool matchesClassAndTitle(const Window& window, const WindowClass* wantedClass, LPCWSTR title) {
  if (wantedClass && window.classAtom != wantedClass->atom) return false;
  return !title || window.title == title;
}

}  // namespace
}  // namespace device

using namespace device;

BOOL IsWindow(HWND handle) { return findWindow(handle) ? TRUE : FALSE; }

int GetWindowTextW(HWND handle, LPWSTR text, int capacity) {
  Window* window = findWindow(handle);
  if (!window || !text || capacity <= 0) return 0;
  // One unit is kept for the terminator: a title of 5 units with a capacity of 4 copies 3, writes
  // the zero at index 3 and returns 3.
  int count = std::min(static_cast<int>(window->title.size()), capacity - 1);
  std::copy(window->title.begin(), window->title.begin() + count, text);
  text[count] = 0;
  return count;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text) {
  Window* window = findWindow(handle);
  if (!window) return FALSE;
  window->title = text ? std::u16string(text) : std::u16string();
  if (handle == foregroundWindow()) refreshTitleStrip();
  // Publishing reads the titles from the window tree, so it has to follow the assignment above.
  // Child windows are not in the published list.
  if (!isChildWindow(*window)) publishWindowsToOtherCopies();
  return TRUE;
}

LONG_PTR GetWindowLongW(HWND handle, int index) {
  Window* window = findWindow(handle);
  if (!window) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWL_USERDATA: return window->userData;
    case GWL_ID: return window->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    default: return 0;
  }
}

LONG_PTR SetWindowLongW(HWND handle, int index, LONG_PTR value) {
  Window* window = findWindow(handle);
  if (!window) return 0;
  // Read before the switch overwrites it. A returned 0 can mean failure or a previous value that
  // was itself 0.
  LONG_PTR previous = GetWindowLongW(handle, index);
  switch (index) {
    case GWL_WNDPROC:
      // A window always has a procedure; a null one is refused.
      if (!value) return 0;
      window->procedure = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_USERDATA: window->userData = value; break;
    case GWL_ID: window->id = static_cast<int>(value); break;
    case GWL_STYLE: changeStyle(*window, static_cast<DWORD>(value)); break;
    default: return 0;
  }
  return previous;
}

HWND GetParent(HWND handle) {
  Window* window = findWindow(handle);
  if (!window) return nullptr;
  return isChildWindow(*window) ? window->parent : window->owner;
}

// Searches direct children only, not their descendants; with duplicate ids the first in child
// order wins.
HWND GetDlgItem(HWND dialog, int id) {
  Window* window = findWindow(dialog);
  if (!window) return nullptr;
  for (HWND child : window->children)
    if (Window* childWindow = findWindow(child); childWindow && childWindow->id == id) return child;
  return nullptr;
}

// Collects the tab stops in child order, reversed for a backward search, and takes the one after
// `control`. With stops A, B, C, going back from B gives A, and going back from A wraps round to
// C.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  Window* window = findWindow(dialog);
  if (!window) return nullptr;
  std::vector<HWND> stops;
  for (HWND child : window->children)
    if (Window* childWindow = findWindow(child); childWindow && isTabStop(*childWindow)) stops.push_back(child);
  if (stops.empty()) return nullptr;
  if (previous) std::reverse(stops.begin(), stops.end());
  auto current = std::find(stops.begin(), stops.end(), control);
  // A null control, or one that is no tab stop, yields the first stop in the search direction. The
  // test against end() must precede the increment, which would be invalid on it.
  if (current == stops.end() || ++current == stops.end()) return stops.front();
  return *current;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  const WindowClass* wantedClass = nullptr;
  if (className) {
    wantedClass = findWindowClass(className);
    // A class unknown here may still be registered in another copy. Going on with a null
    // `wantedClass` would match windows of any class.
    if (!wantedClass) return findWindowInOtherCopy(className, title);
  }
  for (HWND handle : topLevelWindows()) {
    Window* window = findWindow(handle);
    if (window && !window->isLayerWindow && matchesClassAndTitle(*window, wantedClass, title)) return handle;
  }
  // This copy's own windows take precedence; the other copy is asked only when none of them
  // matches.
  return findWindowInOtherCopy(className, title);
}
