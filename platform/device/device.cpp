// The running device: the one object that holds the device's state, and the accessors through which
// each layer reaches its own part of it.
#include "platform/device/device.h"

#include "platform/device/device_runtime.h"
#include "platform/window/window_system.h"

namespace device {
namespace {

// The one owner of the running device. Never destroyed by the process's exit: a run that ends through
// exit() elsewhere (the display's connection lost, a failed script) must not have the backend talk to
// what is already gone. A normal end switches the device off itself (removeDevice).
std::unique_ptr<Device>& runningDevice() {
  static auto* device = new std::unique_ptr<Device>();
  return *device;
}

}  // namespace

WindowSystemState* runningWindowSystem = nullptr;
GdiState* runningGdi = nullptr;

Device::Device() = default;
Device::~Device() = default;

Device& currentDevice() {
  std::unique_ptr<Device>& device = runningDevice();
  if (!device) {
    device = std::make_unique<Device>();
    runningWindowSystem = &device->windowSystem;
    runningGdi = &device->gdi;
  }
  return *device;
}

// The device leaves the holder before it is destroyed: a part that asked for the running device while
// going would get a new one rather than the one half destroyed.
void removeDevice() {
  std::unique_ptr<Device> leaving = std::move(runningDevice());
  runningWindowSystem = nullptr;
  runningGdi = nullptr;
  leaving.reset();
}

void resetDevice() {
  resetWindowSystem();
  removeDevice();
}

RandomState& randomState() { return currentDevice().random; }
ServicesState& servicesState() { return currentDevice().services; }
ResourcesState& resourcesState() { return currentDevice().resources; }
GdiState& gdiStateOfNewDevice() { return currentDevice().gdi; }
WindowSystemState& windowSystemStateOfNewDevice() { return currentDevice().windowSystem; }
HandleTable<Menu>& menuTable() { return currentDevice().menus; }
EventLog& eventLog() { return currentDevice().log; }

}  // namespace device
