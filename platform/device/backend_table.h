// The backends a build of the device has, as a table that the device's start-up picks from by the
// options: each names itself, says whether it can run here and makes one.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/seam/backend.h"
#include "platform/device/device_options.h"

namespace device {

struct BackendEntry {
  const char* name;  // "headless", "desktop", ...
  bool (*isAvailable)();
  // Null, with `error` set, when the backend cannot be made (no display, an unreadable script).
  std::unique_ptr<Backend> (*create)(const DeviceOptions& options, std::string& error);
};

// The build's table, which the entry layer installs at the program's start (its backends are this build's:
// platform/entry/device_assembly.cpp). A backend that registered itself from a static library would be
// dropped by the linker. Empty until installed.
void installBackendTable(std::span<const BackendEntry> table);
std::span<const BackendEntry> backendTable();

// The name of the backend that the options ask for.
const char* backendNameFor(const DeviceOptions& options);

}  // namespace device
