// Puts this build's device together at the program's start, before main() and before any layer's first
// call: the layers below the device's assembly get the function that makes the running device and the
// window system its link, and the device gets the backends of this build, in the order its start-up
// looks them up. Nothing calls into this file, so every link that takes the device names
// `cablora_device_assembly` as a symbol it must have (the build says so), and tests and tools without
// the device's main() are put together the same way.
#include "platform/device/backend_table.h"
#include "platform/device/device.h"
#include "platform/device/device_runtime.h"
#ifdef CABLORA_HAS_DESKTOP
#include "platform/backends/desktop/desktop_backend.h"
#endif

namespace device {
namespace {

bool always() { return true; }

#ifdef CABLORA_HAS_DESKTOP
std::unique_ptr<Backend> createDesktop(const DeviceOptions& options, std::string& error) {
  return DesktopBackend::create(options.screenWidth, options.screenHeight, options.scale, error);
}
#endif

constexpr BackendEntry kBackends[] = {
    {"headless", always, createHeadlessBackend},
#ifdef CABLORA_HAS_DESKTOP
    {"desktop", always, createDesktop},
#endif
};

bool assembleDevice() {
  installDeviceAssembly();
  installBackendTable(kBackends);
  return true;
}

const bool isAssembled = assembleDevice();

}  // namespace
}  // namespace device

// The symbol by which the link takes this file in.
extern "C" const bool cablora_device_assembly = device::isAssembled;
