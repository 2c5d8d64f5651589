// The table of resources the device serves: the program's table found at link time, or a table that
// a test puts in its place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device_resources.h"

namespace device {

struct ResourceTableView {
  const ResourceEntry* entries = nullptr;
  size_t count = 0;
};

// The table in use. Empty when the program's resources are not linked in.
ResourceTableView resourceTable();

// Serves `entries` instead of the program's table until the next call; null brings the program's
// table back. Every switch makes the resource handles of the previous table dead.
void useResourceTable(const ResourceEntry* entries, size_t count);

// Changes whenever the table in use changes; resource handles carry it.
uint32_t resourceTableSerial();

}  // namespace device
