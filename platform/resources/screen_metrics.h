// The device's screen size and menu-bar height, as GetSystemMetrics reports them. The device sets the
// screen size from its configuration (--screen WxH) before the program starts; it is 240x320 until then.
#pragma once

namespace device {

inline constexpr int kDefaultScreenWidth = 240;
inline constexpr int kDefaultScreenHeight = 320;
// The height of the shell's soft-key menu bar, in pixels.
inline constexpr int kMenuBarHeight = 26;

// Sizes smaller than 1 pixel are refused and change nothing.
void setScreenSize(int width, int height);
int screenWidth();
int screenHeight();

}  // namespace device
