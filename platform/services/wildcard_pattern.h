// Matching of file names against search patterns with * and ?, without regard to case.
#pragma once

#include <string_view>

namespace device {

// * matches any run of characters (dots included, the empty run too), ? exactly one character.
// "*.*" matches every name, as it does on the device.
bool matchesWildcard(std::u16string_view pattern, std::u16string_view name);

}  // namespace device
