// The task allocator: the memory blocks that the program's data file, lists and texts live in.
#pragma once

#include "device_types.h"

// Grows or shrinks a block (null: a new one). On failure returns null and leaves the old block as it
// was. A size of 0 frees the block and returns null.
LPVOID CoTaskMemRealloc(LPVOID block, size_t size);
// Frees a block; null is allowed.
void CoTaskMemFree(LPVOID block);
