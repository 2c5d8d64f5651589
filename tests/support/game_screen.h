// Test support for end-to-end runs of the game on its 240x320 screen: where the client area lies,
// the tap on a tile, and the fields of a progress file as a test reads them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// The client area starts under the 26-pixel title strip and ends above the 26-pixel menu bar.
inline constexpr int clientTop = 26;
inline constexpr int clientBottom = 320 - 26;

// The script line that taps the middle of tile (x, y) on the 240x320 screen (24 x 24 tiles from the
// client area's top-left corner).
inline std::string tapOn(int x, int y) {
  return "tap " + std::to_string(x * 24 + 12) + " " + std::to_string(clientTop + y * 24 + 12);
}

// The saved index of a progress file's bytes (little-endian at offset 4).
inline uint32_t savedIndexOf(const std::vector<uint8_t>& progress) {
  return progress[4] | (progress[5] << 8) | (progress[6] << 16) | (static_cast<uint32_t>(progress[7]) << 24);
}

// Whether a progress file's bytes mark the puzzle solved (bit 0x80 >> (i % 8) of byte 8 + i / 8).
inline bool isSolvedIn(const std::vector<uint8_t>& progress, uint32_t index) {
  return (progress[8 + index / 8] & (0x80 >> (index % 8))) != 0;
}

}  // namespace support
