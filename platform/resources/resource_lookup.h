// Looking up the program's resources by type and name, and the handles that name a found resource.
#pragma once

#include "device_resources.h"

namespace device {

// The resource of that type and name in the module's table, or null. Types and names are numbers
// (MAKEINTRESOURCEW) or strings compared without regard to case.
const ResourceEntry* findResource(HMODULE module, LPCWSTR name, LPCWSTR type);

// The entry that a resource handle (HRSRC or HGLOBAL, which are the same value here) names in the
// table in use, or null when the handle is stale or forged.
const ResourceEntry* resourceFromHandle(uintptr_t handle);

}  // namespace device
