// The progress of one data file: the puzzle to resume and the set of solved puzzles, kept in a
// 40-byte little-endian file beside the data file, with the same name and the extension ".sav".
#pragma once

#include <cstdint>

#include "files/path_buffer.h"

struct ProgressRecord {
  static constexpr uint32_t FileSize = 40;
  static constexpr uint32_t FormatTag = 256;

  uint32_t savedIndex = 0;  // the puzzle last started or solved
  uint8_t solved[32] = {};  // puzzle i: bit 0x80 >> (i % 8) of byte i / 8

  bool isSolved(uint32_t index) const;
  void markSolved(uint32_t index);
  void reset();

  // Resets the record, then reads the progress file of that data file if it can be opened. A missing
  // or short file is not an error: what is missing keeps its empty value.
  void load(const PathBuffer& dataPath);
  // Writes the whole record to the progress file of that data file, replacing it. Failures are silent.
  void save(const PathBuffer& dataPath) const;
};
