// Fitting the device's screen into a desktop window by whole-number scales.
#include "platform/backends/desktop/window_fit.h"

#include <algorithm>

namespace device {
namespace {

// Division that rounds toward minus infinity, so points left of or above the picture stay outside it.
int floorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

int largestFittingScale(int screenWidth, int screenHeight, int areaWidth, int areaHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  return std::max(1, std::min(areaWidth / screenWidth, areaHeight / screenHeight));
}

WindowFit fitScreenInWindow(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
  WindowFit fit;
  fit.scale = largestFittingScale(screenWidth, screenHeight, windowWidth, windowHeight);
  fit.left = (windowWidth - screenWidth * fit.scale) / 2;
  fit.top = (windowHeight - screenHeight * fit.scale) / 2;
  return fit;
}

ScreenPoint screenPointAt(const WindowFit& fit, int windowX, int windowY) {
  return {floorDivide(windowX - fit.left, fit.scale), floorDivide(windowY - fit.top, fit.scale)};
}

}  // namespace device
