// One resource as the resource compiler produces it: its type, name, language and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A type or a name: a number, or (when `text` is not empty) a string.
struct ResourceKey {
  std::string text;
  uint16_t id = 0;

  bool isString() const { return !text.empty(); }
};

inline constexpr uint16_t kTypeIcon = 3;
inline constexpr uint16_t kTypeMenu = 4;
inline constexpr uint16_t kTypeString = 6;
inline constexpr uint16_t kTypeRcData = 10;
inline constexpr uint16_t kTypeGroupIcon = 14;
inline constexpr uint16_t kTypeHtml = 23;

struct CompiledResource {
  ResourceKey type;
  ResourceKey name;
  uint16_t language = 0;
  std::vector<uint8_t> bytes;
  std::string origin;  // "script line N" or the file it came from, for the generated comments
};

// Appends a 16-bit value, low byte first.
inline void appendWord(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace rc
