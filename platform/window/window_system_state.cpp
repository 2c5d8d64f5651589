// The window system's way to its part of the running device.
#include "platform/window/window_system_state.h"

#include "platform/core/running_device.h"

namespace device {

WindowSystemState* runningWindowSystem = nullptr;

WindowSystemState& windowSystemStateOfNewDevice() { return partOfRunningDevice(runningWindowSystem); }

}  // namespace device
