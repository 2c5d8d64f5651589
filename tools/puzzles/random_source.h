// The generator's random numbers: a small fixed algorithm (splitmix64), so that a seed gives the
// same puzzles with every compiler and library.
#pragma once

#include <cstdint>

namespace puzzles {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in 0..bound-1; the slight bias of a plain remainder does not matter here.
  int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }
  bool chance(int permille) { return below(1000) < permille; }

 private:
  uint64_t state_;
};

}  // namespace puzzles
