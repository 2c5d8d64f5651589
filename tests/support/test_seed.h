// Test support: the seed of a randomised test, given back through CABLORA_TEST_SEED to replay a run
// that failed, or fresh from the host's random device; printed either way, so that every failure
// can be replayed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>

namespace support {

inline unsigned testSeed() {
  const char* given = std::getenv("CABLORA_TEST_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  std::printf("seed %u (CABLORA_TEST_SEED=%u repeats it)\n", seed, seed);
  std::fflush(stdout);
  return seed;
}

}  // namespace support
