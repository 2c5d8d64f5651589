// The device's pseudo-random number source.
#pragma once

#include "device_types.h"

// The next pseudo-random number. The headless device starts from a fixed seed, so its runs repeat.
DWORD Random();
