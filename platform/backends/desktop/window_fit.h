// Where the device's screen sits in a desktop window of any size: the largest whole-number scale that
// fits, centred, and the way back from a window point to a screen pixel.
#pragma once

namespace device {

struct WindowFit {
  int scale = 1;
  int left = 0;  // the picture's top-left corner in the window
  int top = 0;
};

// The largest whole-number scale at which a screen of screenWidth x screenHeight fits in an area of
// areaWidth x areaHeight; at least 1, even when nothing fits.
int largestFittingScale(int screenWidth, int screenHeight, int areaWidth, int areaHeight);

// The screen enlarged by the largest fitting scale and centred in the window; the rest is border.
WindowFit fitScreenInWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// The screen pixel under a window point, which may lie outside the screen (on the border).
struct ScreenPoint {
  int x;
  int y;
};
ScreenPoint screenPointAt(const WindowFit& fit, int windowX, int windowY);

}  // namespace device
