// Putting the device together before its first use: what the layers below the device's assembly take
// from it, and the build's backends (device_assembly.cpp). Called by each main first thing.
#pragma once

namespace device {

void assembleDevice();

}  // namespace device
