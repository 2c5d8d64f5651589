// The foreground window (the active top-level window, whose title and menu bar the device shows), the
// focus window (which gets the keys) and the stylus capture.
#pragma once

#include "platform/window/window_tree.h"

namespace device {

// Makes a top-level window the foreground window: it comes to the front with its owned windows and
// gets WM_ACTIVATE (whose default processing gives it the focus).
void activateWindow(Window& window);
// Called when the foreground window is hidden or destroyed: its owner, else the frontmost shown
// program window, becomes the foreground window.
void activateNextAfter(HWND leaving);
// Forgets a window that is going away as focus, capture and foreground window.
void forgetFocusOf(HWND window);

HWND foregroundWindow();

}  // namespace device
