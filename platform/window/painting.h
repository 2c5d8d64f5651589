// Painting: every window's update region, WM_PAINT and WM_ERASEBKGND, and the device contexts of
// windows (a paint's, clipped to visible ∩ update; a window's, clipped to what is visible).
#pragma once

#include "platform/window/window_tree.h"

namespace device {

// Adds screen pixels to the window's update region (they are stored in client coordinates).
void addScreenAreaToUpdate(Window& window, const Region& screenArea, bool erase);
// Asks for the window's one-pixel frame to be drawn again.
void markFrameNeeded(Window& window);
// Invalidates the window's whole client area and frame, and those of its children.
void invalidateWholeWindow(Window& window);

// The first shown window (top-level windows front first, parents before children) whose update
// region is not empty; null when none is.
HWND windowNeedingPaint();
// Draws the one-pixel frames of bordered windows that were uncovered or changed.
void drawPendingFrames();

// Forgets the contexts of a window that is being destroyed.
void releaseContextsOf(HWND window);

}  // namespace device
