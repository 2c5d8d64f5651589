// A puzzle pack as the tools hold it: the container fields of its data file and its puzzles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/puzzle.h"

namespace puzzles {

// 2026-01-01 00:00:00 in the container's clock (seconds since 1904-01-01): packs carry fixed dates so
// that the same recipe always gives the same bytes.
constexpr uint32_t kFixedDate = 3850070400u;

struct PackHeader {
  std::string name = "Cablora";  // at most 31 characters
  uint16_t attributes = 0;
  uint16_t version = 1;
  uint32_t created = kFixedDate;
  uint32_t modified = kFixedDate;
  uint32_t backedUp = 0;
  uint32_t modificationNumber = 0;
  std::string type = "Data";     // four characters
  std::string creator = "Cblr";  // four characters
  uint32_t uniqueIdSeed = 0;
  uint8_t recordAttributes = 0;
  uint32_t recordId = 0;         // 24 bits
  bool operator==(const PackHeader&) const = default;
};

struct Pack {
  PackHeader header;
  std::vector<Puzzle> puzzles;
};

}  // namespace puzzles
