// Seeding the device's pseudo-random number source (the device's main() does it once).
#pragma once

#include <cstdint>

namespace device {

void seedRandom(uint32_t seed);

}  // namespace device
