// The running device: the one object that holds the device's state, which each layer below reaches
// through its own pointer to its part.
#include "platform/device/device.h"

#include "platform/core/running_device.h"
#include "platform/device/device_runtime.h"
#include "platform/device/window_system_link.h"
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

// Every layer's pointer to its part of the device, or all of them null.
void pointLayersAt(Device* device) {
  runningRandom = device ? &device->random : nullptr;
  runningServices = device ? &device->services : nullptr;
  runningResources = device ? &device->resources : nullptr;
  runningGdi = device ? &device->gdi : nullptr;
  runningWindowSystem = device ? &device->windowSystem : nullptr;
  runningMenus = device ? &device->menus : nullptr;
}

void makeDevice() { currentDevice(); }

}  // namespace

Device::Device() = default;
Device::~Device() = default;

Device& currentDevice() {
  std::unique_ptr<Device>& device = runningDevice();
  if (!device) {
    device = std::make_unique<Device>();
    pointLayersAt(device.get());
  }
  return *device;
}

// The device leaves the holder before it is destroyed: a part that asked for the running device while
// going would get a new one rather than the one half destroyed.
void removeDevice() {
  std::unique_ptr<Device> leaving = std::move(runningDevice());
  pointLayersAt(nullptr);
  leaving.reset();
}

void resetDevice() {
  resetWindowSystem();
  removeDevice();
}

void installDeviceAssembly() {
  installDeviceMaker(makeDevice);
  installWindowDeviceLink(windowSystemLink());
}

EventLog& eventLog() { return currentDevice().log; }

}  // namespace device
