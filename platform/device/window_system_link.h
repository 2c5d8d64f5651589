// The device's side of the window system's link (platform/window/window_device_link.h): the table of
// the runtime's screen, input, log and failure end that the device installs for the window system.
#pragma once

#include "platform/window/window_device_link.h"

namespace device {

WindowDeviceLink windowSystemLink();

}  // namespace device
