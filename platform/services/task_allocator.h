// The device's task allocator (CoTaskMemRealloc, CoTaskMemFree) and the one device setting it has.
#pragma once

#include <cstddef>

namespace device {

// The largest block the allocator grants; a larger request fails like an exhausted device, leaving the
// old block in place. By default 256 MiB, more than a pocket device ever had. Tests lower it to see
// how a caller copes with a failed reallocation.
inline constexpr size_t kDefaultTaskBlockLimit = size_t{256} << 20;
void setTaskBlockLimit(size_t bytes);
size_t taskBlockLimit();

}  // namespace device
