// Integers read from and written to file bytes one byte at a time, in the byte order of the format:
// the data file's container is big-endian, the program's own progress and settings files little-endian.
#pragma once

#include <cstdint>

// The value of `width` bytes (1 to 4) stored least significant byte first.
constexpr uint32_t readLittleEndian(const uint8_t* bytes, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// The value of `width` bytes (1 to 4) stored most significant byte first.
constexpr uint32_t readBigEndian(const uint8_t* bytes, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Stores the low `width` bytes (1 to 4) of the value least significant byte first.
constexpr void writeLittleEndian(uint8_t* bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
