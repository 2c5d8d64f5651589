// Puts this build's device together before any layer's first call: the layers below the device's
// assembly get the function that makes the running device and the window system its link, and the
// device gets the backends of this build, in the order its start-up looks them up. The mains do it
// first thing; for tests and tools, which have mains of their own, it is done at the program's start,
// and every link that takes the device names `cablora_device_assembly` as a symbol it must have (the
// build says so) so that this file comes along.
#include "device_assembly.h"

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

}  // namespace

void assembleDevice() {
  installDeviceAssembly();
  installBackendTable(kBackends);
}

}  // namespace device

namespace {

const bool isAssembled = (device::assembleDevice(), true);

}  // namespace

// The symbol by which the link takes this file in.
extern "C" const bool cablora_device_assembly = isAssembled;
