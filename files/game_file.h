// The puzzle data file in use, loaded whole into one buffer of the task allocator and read in place:
// a Palm database container whose record 0 holds the puzzle count and the 92-byte puzzle entries.
#pragma once

#include <cstdint>

#include "board/puzzle_entry.h"

class GameFile {
 public:
  uint32_t size = 0;        // the file's size when the buffer was last resized
  uint8_t* data = nullptr;  // the whole file; the same block is resized by every load

  GameFile() = default;
  GameFile(const GameFile&) = delete;
  GameFile& operator=(const GameFile&) = delete;
  ~GameFile() { release(); }

  // Reads the whole file. False when it cannot be opened, is empty, no buffer can be had, or the read
  // fails; only a failed read leaves the buffer replaced (its contents then count for nothing).
  bool load(const char16_t* path);
  // Frees the buffer; the file is empty again.
  void release();

  // True when the container's number of records is not 0. Only the fields that lie inside the file
  // are read: a file too short to hold the number of records is refused.
  bool isValid() const;
  // The first byte of record 0, or null when there is no data or the file ends before the puzzle count.
  const uint8_t* record0() const;
  // The number of puzzles: the count in record 0, but never more than the entries that lie wholly
  // inside the file, so a puzzle beyond the end of a short file can never be started.
  uint32_t puzzleCount() const;
  // Entry i, or null when it does not lie wholly inside the file.
  const PuzzleEntry* puzzleEntry(uint32_t index) const;

  static constexpr uint32_t RecordCountOffset = 76;
  static constexpr uint32_t Record0OffsetField = 78;
  static constexpr uint32_t FirstEntryOffset = 6;  // within record 0

 private:
  // The offset of record 0 from the start of the file, when the header field holding it is inside.
  bool record0Offset(uint64_t& offset) const;
};
