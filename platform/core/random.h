// Seeding the device's pseudo-random number source (the device's main() does it once).
#pragma once

#include <cstdint>

namespace device {

// The generator's state: never 0, which xorshift would keep forever.
struct RandomState {
  static constexpr uint32_t kFirstSeed = 0x9E3779B9u;
  uint32_t value = kFirstSeed;
};

// The running device's generator, a part of the Device (platform/device/device.h), so every new device
// starts from the same seed. The device points runningRandom at it (core/running_device.h).
extern RandomState* runningRandom;
RandomState& randomState();

void seedRandom(uint32_t seed);

}  // namespace device
