// The device's system metrics: the screen's size and the height of the shell's menu bar.
#pragma once

#include "device_types.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYMENU = 15;

// The screen's width or height in pixels (the device's real resolution: the program declares that
// it handles it), or the menu bar's height (26). Any other index gives 0.
int GetSystemMetrics(int index);
