// The device's pseudo-random number source: a small xorshift generator, the same on every host.
#include "platform/core/random.h"

#include "device_random.h"

namespace device {
namespace {

uint32_t state = 0x9E3779B9u;

}  // namespace

void seedRandom(uint32_t seed) { state = seed != 0 ? seed : 0x9E3779B9u; }

}  // namespace device

DWORD Random() {
  // xorshift32: every bit, the low four included, runs through all its values.
  uint32_t x = device::state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  device::state = x;
  return x;
}
