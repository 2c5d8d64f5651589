// Which menu bar belongs to which top-level window; the foreground window's bar is the one shown.
#pragma once

#include "device_window.h"

namespace device {

// Shows the foreground window's menu bar and hides the others.
void showMenuBarOfForeground();
// Forgets every pairing in which the window is the owner or the bar.
void forgetMenuBarsOf(HWND window);

}  // namespace device
