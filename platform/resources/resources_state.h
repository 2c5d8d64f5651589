// The part of the running device that the resources keep: the screen size that GetSystemMetrics
// reports and the resource table in use. The Device (platform/device/device.h) holds it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device_resources.h"
#include "platform/resources/screen_metrics.h"

namespace device {

struct ScreenSize {
  int width = kDefaultScreenWidth;
  int height = kDefaultScreenHeight;
};

// A test's table served instead of the program's, and the serial that resource handles carry.
struct ResourceTableState {
  const ResourceEntry* override = nullptr;
  size_t overrideCount = 0;
  uint32_t serial = 0;
};

struct ResourcesState {
  ScreenSize screen;
  ResourceTableState table;
};

// The running device's resources: the part that the device points runningResources at when it makes
// one (core/running_device.h), so the resources never include the layers above them.
extern ResourcesState* runningResources;
ResourcesState& resourcesState();

}  // namespace device
