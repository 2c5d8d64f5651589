// The maker of the running device, as the device's assembly installs it for the layers below.
#include "platform/core/running_device.h"

#include <cstdio>
#include <cstdlib>

namespace device {
namespace {

DeviceMaker installedMaker = nullptr;

}  // namespace

void installDeviceMaker(DeviceMaker maker) { installedMaker = maker; }

void makeRunningDevice() {
  if (!installedMaker) {
    std::fputs("cablora: the device's layers were linked without their assembly: there is no device\n", stderr);
    std::abort();
  }
  installedMaker();
}

}  // namespace device
