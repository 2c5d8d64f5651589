// The resources' way to their part of the running device.
#include "platform/resources/resources_state.h"

#include "platform/core/running_device.h"

namespace device {

ResourcesState* runningResources = nullptr;

ResourcesState& resourcesState() { return partOfRunningDevice(runningResources); }

}  // namespace device
