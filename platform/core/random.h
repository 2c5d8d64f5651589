// Seeding the device's pseudo-random number source (the device's main() does it once).
#pragma once

#include <cstdint>

namespace device {

// The generator's state: never 0, which xorshift would keep forever.
struct RandomState {
  static constexpr uint32_t kFirstSeed = 0x9E3779B9u;
  uint32_t value = kFirstSeed;
};

// The running device's generator. Defined with the Device (platform/device/device.h), so every new
// device starts from the same seed.
RandomState& randomState();

void seedRandom(uint32_t seed);

}  // namespace device
