// The device's side of the window system's link: the running device's screen, the record of what was
// drawn on it, its backend and input wait, the event log and the end of a failed run.
#include "platform/device/window_system_link.h"

#include "platform/device/device_runtime.h"
#include "platform/device/event_log.h"

namespace device {
namespace {

Surface& runningScreen() { return runtime().screen(); }

DrawnArea& runningDrawnArea() { return runtime().drawnArea(); }

Backend& runningBackend() { return runtime().backend(); }

void writeToEventLog(const JsonObject& record) { eventLog().write(record); }

}  // namespace

WindowDeviceLink windowSystemLink() {
  return WindowDeviceLink{runningScreen, runningDrawnArea, runningBackend, waitForInput, logEvent,
                          writeToEventLog, endFailedRun};
}

}  // namespace device
