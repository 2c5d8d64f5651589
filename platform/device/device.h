// The device as one object: every part of its state, from the handle tables of the services and the
// drawing layer up to the window system and the event log, and the runtime that joins it to the
// outside world. Switching the device off destroys it; the next use makes a new one, as it was before
// its first window.
#pragma once

#include <memory>

#include "platform/core/random.h"
#include "platform/device/event_log.h"
#include "platform/gdi/gdi_state.h"
#include "platform/resources/resources_state.h"
#include "platform/services/services_state.h"
#include "platform/menus/menu_table.h"
#include "platform/window/window_system_state.h"

namespace device {

class DeviceRuntime;

// The parts are destroyed in the reverse of their order here: the runtime first, so that nothing is
// presented while the rest goes, then the log, the menus, then the window system before the drawing
// objects, resources and services it stands on. Each layer reaches its own part through an accessor that
// the layer keeps (servicesState(), gdiState(), windowSystemState() ...) and the device points at its
// part when it is made (core/running_device.h), so none of them includes or links this file.
class Device {
 public:
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  RandomState random;
  ServicesState services;
  ResourcesState resources;
  GdiState gdi;
  WindowSystemState windowSystem;
  HandleTable<Menu> menus{HandleKind::Menu};
  EventLog log;
  // The screen, the backend and the options; installed by the device's start-up, or made headless on
  // first use (device_runtime.h).
  std::unique_ptr<DeviceRuntime> runtime;
};

// The running device, made on first use.
Device& currentDevice();

// Switches the running device off: it is destroyed with every part of it, without a message to any
// window. The next use makes a new one.
void removeDevice();

// Puts the device together for the layers below it, before their first call: they are given the
// function that makes the running device (core/running_device.h) and the window system its link to
// the device (window_device_link.h). The entry layer calls it at the program's start.
void installDeviceAssembly();

// Resets the device for a test: every window is destroyed as the program would destroy it (each
// hears WM_DESTROY), then the device is switched off.
void resetDevice();

}  // namespace device
