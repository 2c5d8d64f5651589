// The C++ source that the resource compiler writes: every resource's bytes as an array, and the
// table (cabloraResourceTable, declared by the device's API) that names them.
#pragma once

#include <string>
#include <vector>

#include "compiled_resource.h"

namespace rc {

std::string tableSource(const std::vector<CompiledResource>& resources, const std::string& scriptName);

}  // namespace rc
