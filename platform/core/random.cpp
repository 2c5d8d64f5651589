// The device's pseudo-random number source: a small xorshift generator, the same on every host.
#include "platform/core/random.h"

#include "device_random.h"
#include "platform/core/running_device.h"

namespace device {

RandomState* runningRandom = nullptr;

RandomState& randomState() { return partOfRunningDevice(runningRandom); }

void seedRandom(uint32_t seed) { randomState().value = seed != 0 ? seed : RandomState::kFirstSeed; }

}  // namespace device

DWORD Random() {
  // xorshift32: every bit, the low four included, runs through all its values.
  uint32_t x = device::randomState().value;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  device::randomState().value = x;
  return x;
}
