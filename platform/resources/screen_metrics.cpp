// The device's screen size and menu-bar height, and GetSystemMetrics which reports them.
#include "platform/resources/screen_metrics.h"

#include "device_metrics.h"
#include "platform/resources/resources_state.h"

namespace device {
namespace {

ScreenSize& screen() { return resourcesState().screen; }

}  // namespace

void setScreenSize(int width, int height) {
  if (width < 1 || height < 1) return;
  screen() = {width, height};
}

int screenWidth() { return screen().width; }
int screenHeight() { return screen().height; }

}  // namespace device

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return device::screenWidth();
    case SM_CYSCREEN: return device::screenHeight();
    case SM_CYMENU: return device::kMenuBarHeight;
    default: return 0;
  }
}
