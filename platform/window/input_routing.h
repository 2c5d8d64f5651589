// Device input turned into messages: the stylus to the capture window or the window under it, keys to
// the focus window (the soft keys to the foreground window's menu bar), script commands to their
// handler, and the device's switching off to the foreground window as WM_CLOSE.
#pragma once

#include "platform/backends/backend.h"
#include "device_window.h"

namespace device {

// Posts the messages for one input event (or runs a script command).
void routeInput(const InputEvent& event);
// The shown, enabled window whose visible part holds the screen pixel; null if none.
HWND windowAtScreenPoint(int x, int y);
void clearScriptCommandHandler();

}  // namespace device
