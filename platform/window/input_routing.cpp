// Input routing. Stylus messages carry client coordinates as 16-bit values, so a capture window
// sees points left of or above its client area as large numbers, as the API's callers expect.
#include "platform/window/input_routing.h"

#include <algorithm>
#include <cstdint>

#include "platform/window/focus_and_capture.h"
#include "platform/window/message_queue.h"
#include "platform/window/visible_regions.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_system_state.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

UINT stylusMessage(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::StylusDown: return WM_LBUTTONDOWN;
    case InputEvent::Kind::StylusMove: return WM_MOUSEMOVE;
    default: return WM_LBUTTONUP;
  }
}

void routeStylus(const InputEvent& event) {
  HWND target = GetCapture();
  if (!target) target = windowAtScreenPoint(event.x, event.y);
  Window* window = findWindow(target);
  if (!window) return;
  RECT client = clientScreenRect(*window);
  LPARAM point = MAKELPARAM(static_cast<WORD>(event.x - client.left), static_cast<WORD>(event.y - client.top));
  WPARAM buttons = event.kind == InputEvent::Kind::StylusUp ? 0 : MK_LBUTTON;
  postToQueue(MSG{target, stylusMessage(event.kind), buttons, point, static_cast<DWORD>(deviceNowMs()),
                  POINT{event.x, event.y}});
}

// A wheel turn goes to the window under the pointer, whatever has the focus or the capture: the
// turn is about what the pointer shows. A window that does not scroll passes it to the default
// procedure, which ignores it.
void routeWheel(const InputEvent& event) {
  HWND target = windowAtScreenPoint(event.x, event.y);
  if (!findWindow(target) || event.notches == 0) return;
  // The turn is a signed 16-bit field: a burst of notches beyond it is cut to the most it holds.
  constexpr int kMostNotches = INT16_MAX / WHEEL_DELTA;
  int notches = std::clamp(event.notches, -kMostNotches, kMostNotches);
  auto turn = static_cast<WORD>(static_cast<int16_t>(notches * WHEEL_DELTA));
  LPARAM point = MAKELPARAM(static_cast<WORD>(event.x), static_cast<WORD>(event.y));
  postToQueue(MSG{target, WM_MOUSEWHEEL, MAKEWPARAM(0, turn), point, static_cast<DWORD>(deviceNowMs()),
                  POINT{event.x, event.y}});
}

void routeKey(const InputEvent& event) {
  UINT code = static_cast<UINT>(event.key);
  UINT message = event.kind == InputEvent::Kind::KeyDown ? WM_KEYDOWN : WM_KEYUP;
  HWND target = nullptr;
  if (code == VK_F1 || code == VK_F2)
    target = menuBarFor(foregroundWindow());
  else
    target = GetFocus() ? GetFocus() : foregroundWindow();
  if (!findWindow(target)) return;
  postToQueue(MSG{target, message, code, 1, static_cast<DWORD>(deviceNowMs()), POINT{0, 0}});
}

// Switching off lasts until the program has ended: one request closes every window, from the top,
// however many loops of its own the program runs one inside the other. Windows made after the request
// are not closed by it: the program opened them since, and they wait for a request of their own.
SwitchingOff& switchingOff() { return windowSystemState().input.switchingOff; }

// The window to ask first: the foreground window, else the topmost of the program's windows.
HWND windowToClose() {
  HWND target = foregroundWindow();
  if (findWindow(target)) return target;
  for (HWND handle : topLevelWindows()) {
    Window* window = findWindow(handle);
    if (window && !window->isOverlay && !window->isLayerWindow) return handle;
  }
  return nullptr;
}

// The foreground window is asked to close, as the shell does; with no program window left, the
// loop that waits ends.
void askNextToClose() {
  HWND target = windowToClose();
  switchingOff().lastAsked = target;
  if (target)
    postToQueue(MSG{target, WM_CLOSE, 0, 0, static_cast<DWORD>(deviceNowMs()), POINT{0, 0}});
  else
    requestQuit(0);
}

void switchOff() {
  switchingOff() = SwitchingOff{true, nullptr, nextWindowSerial()};
  askNextToClose();
}

// The innermost shown window at the point (visible regions never overlap, so at most one holds it);
// a disabled window passes the stylus to its parent, a disabled top-level window swallows it.
HWND deepestWindowAt(int x, int y) {
  updateVisibleRegions();
  for (HWND handle : exposedWindows()) {
    Window* window = findWindow(handle);
    if (window && window->visibleWindow.contains(x, y)) return handle;
  }
  return nullptr;
}

}  // namespace

HWND windowAtScreenPoint(int x, int y) {
  Window* window = findWindow(deepestWindowAt(x, y));
  while (window && (window->style & WS_DISABLED)) {
    if (!isChildWindow(*window)) return nullptr;
    window = findWindow(window->parent);
  }
  return window ? window->handle : nullptr;
}

void routeInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::StylusDown:
    case InputEvent::Kind::StylusMove:
    case InputEvent::Kind::StylusUp: routeStylus(event); break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: routeKey(event); break;
    case InputEvent::Kind::Quit: switchOff(); break;
    case InputEvent::Kind::Wheel: routeWheel(event); break;
  }
}

bool goOnSwitchingOff() {
  SwitchingOff& state = switchingOff();
  if (!state.isOn) return false;
  // A window that stays after it was asked to close has refused, and a window made since the request
  // was not meant by it: the device waits for input again.
  HWND target = windowToClose();
  Window* window = findWindow(target);
  if (window && (target == state.lastAsked || window->serial >= state.firstNewSerial)) {
    state = SwitchingOff{};
    return false;
  }
  askNextToClose();
  return true;
}

}  // namespace device
