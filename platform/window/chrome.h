// The device's chrome: the title strip at the top of the screen (the foreground window's title) and
// the menu-bar area at the bottom, drawn by the layer as windows of its own classes.
#pragma once

#include "device_window.h"

namespace device {

inline constexpr int kTitleStripHeight = 26;
inline constexpr int kMenuBarAreaHeight = 26;

// Creates the two chrome windows, once; the program's first window calls for it.
void ensureChrome();
// The title strip shows the foreground window's title again.
void refreshTitleStrip();
HWND titleStripWindow();

}  // namespace device
