// The window system as a whole: its end, which leaves it as it was before the first window.
#include "platform/window/window_system.h"

#include "platform/window/chrome.h"
#include "platform/window/focus_and_capture.h"
#include "platform/window/input_routing.h"
#include "platform/window/message_queue.h"
#include "platform/window/owner_menu_bars.h"
#include "platform/window/single_instance.h"
#include "platform/window/timers.h"
#include "platform/window/window_class_registry.h"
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
  forgetChrome();
  clearMenuBars();
  clearTimers();
  clearMessageQueue();
  clearFocusAndCapture();
  clearScriptCommandHandler();
  clearSwitchingOff();
  clearWindowClasses();
}

}  // namespace device
