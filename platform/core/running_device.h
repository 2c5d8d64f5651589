// How the layers below the device's assembly (platform/device) come to a running device: each keeps a
// pointer to its own part of it, which the assembly sets when it makes a device and clears when it
// switches one off; a layer that finds its part missing asks for a device here. The assembly installs
// the one function that makes it at the program's start, so no layer links the one above it.
#pragma once

namespace device {

// Makes the running device, setting every layer's pointer to its part.
using DeviceMaker = void (*)();
void installDeviceMaker(DeviceMaker maker);

// Makes a device when none runs. Ends the process with a message when no assembly installed a maker (a
// build that links the device's layers without their assembly).
void makeRunningDevice();

// A layer's part of the running device through the layer's pointer to it, made with a new device when
// none runs.
template <typename Part>
Part& partOfRunningDevice(Part*& running) {
  if (!running) makeRunningDevice();
  return *running;
}

}  // namespace device
