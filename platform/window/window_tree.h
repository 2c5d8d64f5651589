// The device's windows: every window's record, parent/child and owner/owned relations, and the
// z-order of the top-level windows (the layer's chrome above the program's windows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device_window.h"
#include "platform/core/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rect_math.h"

namespace device {

// What a control of the layer's own keeps for its window (a menu bar's buttons, an HTML view's page).
// It lives in the window's record, so it goes when the window goes, whoever ends it.
struct ControlState {
  virtual ~ControlState() = default;
};

struct Window {
  HWND handle = nullptr;
  uint64_t serial = 0;  // counts up with every window made: a later window has a larger one
  ATOM classAtom = 0;
  std::u16string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};                 // in the parent's client coordinates; screen pixels for top-level windows
  HWND parent = nullptr;       // for WS_CHILD windows
  HWND owner = nullptr;        // for top-level windows
  std::vector<HWND> children;  // front first
  WNDPROC procedure = nullptr;
  LONG_PTR userData = 0;
  int id = 0;                   // a child's control id
  bool isOverlay = false;       // floats above the program's windows and never becomes foreground
  bool isLayerWindow = false;   // of a class of the layer's own: not written to the event log
  bool isBeingDestroyed = false;
  // Kept by visible_regions: the pixels of the window and of its client area that nothing covers.
  Region visibleWindow;
  Region visibleClient;
  // Kept by painting, in client coordinates.
  Region update;
  bool needsErase = false;
  bool needsFrame = false;
  // Kept by owner_menu_bars: the bar shown for this window, or, on a bar, the window it serves.
  HWND menuBar = nullptr;
  HWND menuBarOwner = nullptr;
  std::unique_ptr<ControlState> control;
};

// The control state of a live window when it is a State, else null.
template <class State>
State* controlStateOf(HWND handle);

Window* findWindow(HWND handle);
// A new record (no relations yet); its handle is set.
Window* addWindow(std::unique_ptr<Window> window);
// The serial that the next window made will have.
uint64_t nextWindowSerial();
// Forgets a record whose relations have been undone.
void removeWindow(HWND handle);

// Top-level windows, front first: overlays first, then the program's windows.
const std::vector<HWND>& topLevelWindows();
void linkTopLevel(Window& window);
void unlinkTopLevel(Window& window);
// Moves a top-level window to the front of its band, with its owned windows above it.
void bringToFront(Window& window);
void linkChild(Window& parent, Window& child);
void unlinkChild(Window& child);

// The windows a top-level window owns, directly.
std::vector<HWND> ownedWindows(HWND owner);

bool isChildWindow(const Window& window);
bool hasFrame(const Window& window);
// WS_VISIBLE on the window and every ancestor.
bool isShown(const Window& window);
// True when `window` is `ancestor` or lies inside it.
bool isInside(HWND window, HWND ancestor);
Window* topLevelOf(Window& window);

// Rectangles in screen pixels.
RECT windowScreenRect(const Window& window);
RECT clientScreenRect(const Window& window);
// The client rectangle in client coordinates: (0, 0, width, height).
RECT clientRect(const Window& window);

// The first window for which `matches(window)` holds, top-level windows front first, each before its
// children; nullptr when none does. Walks the tree in place without a copy of it, so `matches` must not change the tree.
template <class Matches>
Window* findFirstWindow(Matches&& matches);

}  // namespace device

namespace device::detail {
template <class Matches>
Window* findInSubtree(HWND handle, Matches& matches) {
  Window* window = findWindow(handle);
  if (!window) return nullptr;
  if (matches(*window)) return window;
  for (HWND child : window->children)
    if (Window* found = findInSubtree(child, matches)) return found;
  return nullptr;
}
}  // namespace device::detail

template <class Matches>
device::Window* device::findFirstWindow(Matches&& matches) {
  for (HWND handle : topLevelWindows())
    if (Window* found = detail::findInSubtree(handle, matches)) return found;
  return nullptr;
}

template <class State>
State* device::controlStateOf(HWND handle) {
  Window* window = findWindow(handle);
  return window ? dynamic_cast<State*>(window->control.get()) : nullptr;
}
