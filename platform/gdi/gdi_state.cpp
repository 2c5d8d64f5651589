// The drawing layer's way to its part of the running device.
#include "platform/gdi/gdi_state.h"

#include "platform/core/running_device.h"

namespace device {

GdiState* runningGdi = nullptr;

GdiState& gdiStateOfNewDevice() { return partOfRunningDevice(runningGdi); }

}  // namespace device
