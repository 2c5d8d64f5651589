// The data-file container: a Palm database with one record whose first byte is unused, the second
// the puzzle count, then four unused bytes and the 92-byte puzzle entries. Big-endian throughout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzles/pack.h"

namespace puzzles {

constexpr size_t kPdbHeaderSize = 78;
constexpr size_t kRecordEntrySize = 8;

std::vector<uint8_t> writePdb(const Pack& pack);

// Reads a data file; every field is checked against the file's length first. On failure the
// result is false and `error` says what is wrong.
bool readPdb(const std::vector<uint8_t>& bytes, Pack& pack, std::string& error);

// What `info` shows: the container fields, the record list and the puzzle count.
struct PdbInfo {
  PackHeader header;
  uint32_t appInfoOffset = 0;
  uint32_t sortInfoOffset = 0;
  uint32_t nextRecordList = 0;
  uint16_t recordCount = 0;
  uint32_t record0Offset = 0;
  uint32_t record0Length = 0;  // up to the next record or the end of the file
  int puzzleCount = 0;
};
bool readPdbInfo(const std::vector<uint8_t>& bytes, PdbInfo& info, std::string& error);

}  // namespace puzzles
