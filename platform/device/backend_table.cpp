// The build's table of backends, as the entry layer installs it at the program's start.
#include "platform/device/backend_table.h"

namespace device {
namespace {

std::span<const BackendEntry> installedTable;

}  // namespace

void installBackendTable(std::span<const BackendEntry> table) { installedTable = table; }

std::span<const BackendEntry> backendTable() { return installedTable; }

}  // namespace device
