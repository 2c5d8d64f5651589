// The part of the running device that the window system keeps: the windows and their z-order, the
// classes, the message queue, timers, focus and capture, the chrome, the visible regions, the contexts
// handed out and input routing. The Device (platform/device/device.h) holds it; each part
// is kept by the file named beside it, and every window's own control state goes with its window
// record.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "device_window.h"
#include "platform/core/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_hooks.h"
#include "platform/window/window_tree.h"

namespace device {

// window_tree.cpp
struct WindowTreeState {
  HandleTable<Window> table{HandleKind::Window};
  std::vector<HWND> topLevels;  // front first
  uint64_t nextSerial = 1;
};

// window_class_registry.cpp: atoms start at 0xC000 as the API's callers expect of registered classes.
struct ClassRegistryState {
  std::vector<WindowClass> classes;
  ATOM nextAtom = 0xC000;
};

// message_queue.cpp
struct MessageQueueState {
  std::deque<MSG> posted;
  bool isQuitRequested = false;
  int quitCode = 0;
};

// timers.cpp
struct Timer {
  HWND window = nullptr;
  UINT_PTR id = 0;
  uint32_t periodMs = 0;
  uint64_t dueMs = 0;
  TIMERPROC procedure = nullptr;
};

struct TimerState {
  std::vector<Timer> list;
  UINT_PTR nextThreadTimerId = 1;
};

// focus_and_capture.cpp
struct FocusState {
  HWND foreground = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
};

// chrome.cpp
struct ChromeState {
  HWND titleStrip = nullptr;
  HWND menuBarArea = nullptr;
};

// visible_regions.cpp
struct VisibleRegionsState {
  Region desktop;
  bool isStale = true;
  // Every window whose visible region is not empty, in the order they were computed (front first,
  // each before its children). Only these can show anything, so only these are looked at again: a
  // window buried under others costs nothing however deep the stack of windows is.
  std::vector<HWND> exposed;
};

// painting.cpp
struct PaintingState {
  // The contexts the window system has handed out, with the window each belongs to (null: the screen).
  std::map<HDC, HWND> openContexts;
  // Whether some window may have a paint or a frame waiting: the loop asks at every message, and a
  // scan of every window each time would make a quiet moment cost more the more windows there are.
  bool mayNeedPaint = true;
  bool mayNeedFrame = true;
};

// input_routing.cpp
struct SwitchingOff {
  bool isOn = false;
  HWND lastAsked = nullptr;     // the window last asked to close
  uint64_t firstNewSerial = 0;  // of the windows made after the request
};

struct InputRoutingState {
  SwitchingOff switchingOff;
};

// script_commands.cpp
struct ScriptCommandsState {
  ScriptCommandHandler handler = nullptr;
};

// owner_menu_bars.cpp
struct OwnerMenuBarsState {
  MenuBarLabelsReader labelsReader = nullptr;
};

struct WindowSystemState {
  WindowTreeState tree;
  ClassRegistryState classes;
  MessageQueueState queue;
  TimerState timers;
  FocusState focus;
  ChromeState chrome;
  VisibleRegionsState regions;
  PaintingState painting;
  InputRoutingState input;
  ScriptCommandsState scripts;
  OwnerMenuBarsState menuBars;
};

// The running device's window system, made with a new device when none runs. Reached at nearly every
// step of the window system, so it is an inline read of a pointer that the device keeps pointing at its
// part (core/running_device.h); the window system never includes the layers above it.
extern WindowSystemState* runningWindowSystem;
WindowSystemState& windowSystemStateOfNewDevice();
inline WindowSystemState& windowSystemState() {
  return runningWindowSystem ? *runningWindowSystem : windowSystemStateOfNewDevice();
}

}  // namespace device
