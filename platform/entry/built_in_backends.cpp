// The backends of this build of the device, in the order the start-up looks them up.
#include "platform/device/backend_table.h"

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

std::span<const BackendEntry> backendTable() { return kBackends; }

}  // namespace device
