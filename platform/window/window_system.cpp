// The window system as a whole: its end, every window closed the way the program closes one.
#include "platform/window/window_system.h"

#include "platform/window/single_instance.h"
#include "platform/window/window_tree.h"

namespace device {

void resetWindowSystem() {
  // Windows whose procedures refuse to go still go: the loop ends when no top-level window is left.
  while (!topLevelWindows().empty()) {
    HWND handle = topLevelWindows().back();
    DestroyWindow(handle);
    if (Window* stubborn = findWindow(handle)) {
      unlinkTopLevel(*stubborn);
      removeWindow(handle);
    }
  }
  stopSingleInstance();
}

}  // namespace device
