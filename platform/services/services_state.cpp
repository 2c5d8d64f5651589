// The services' way to their part of the running device.
#include "platform/services/services_state.h"

#include "platform/core/running_device.h"

namespace device {

ServicesState* runningServices = nullptr;

ServicesState& servicesState() { return partOfRunningDevice(runningServices); }

}  // namespace device
