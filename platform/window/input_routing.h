// Device input turned into messages: the stylus to the capture window or the window under it, keys to
// the focus window (the soft keys to the foreground window's menu bar), and the device's switching off
// to the foreground window as WM_CLOSE.
#pragma once

#include "platform/seam/backend.h"
#include "device_window.h"

namespace device {

// Posts the messages for one input event.
void routeInput(const InputEvent& event);
// The shown, enabled window whose visible part holds the screen pixel; null if none.
HWND windowAtScreenPoint(int x, int y);
// While the device is being switched off, asks the next window to close (or ends the waiting loop when
// none is left) and returns true; the loop then goes on without waiting for input. False when the
// device is not being switched off, or when the window last asked to close refused.
bool goOnSwitchingOff();

}  // namespace device
