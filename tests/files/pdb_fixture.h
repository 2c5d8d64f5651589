// Test support: the bytes of small puzzle data files (a database header, a one-entry record list and
// record 0 with the count and the 92-byte entries), with room to corrupt any field.
#pragma once

#include <cstdint>
#include <vector>

#include "board/puzzle_entry.h"

struct PdbFixture {
  uint16_t records = 1;
  uint32_t record0Offset = 88;  // header 78, record list entry 8, two bytes of padding
  uint8_t count = 0;
  std::vector<PuzzleEntry> entries;

  static PuzzleEntry entryNumbered(uint8_t n) {
    PuzzleEntry entry{};
    entry.mode = n;
    entry.turnLimit = static_cast<uint8_t>(100 + n);
    for (int i = 0; i < 90; ++i) entry.cells[i] = static_cast<uint8_t>(n + i);
    return entry;
  }

  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> file(88, 0);
    const char name[] = "Fixture";
    for (int i = 0; name[i] != '\0'; ++i) file[i] = static_cast<uint8_t>(name[i]);
    file[76] = static_cast<uint8_t>(records >> 8);
    file[77] = static_cast<uint8_t>(records);
    for (int i = 0; i < 4; ++i) file[78 + i] = static_cast<uint8_t>(record0Offset >> (24 - 8 * i));
    file.resize(record0Offset < 88 ? 88 : record0Offset, 0);
    file.push_back(0);
    file.push_back(count);
    file.insert(file.end(), 4, 0);
    for (const PuzzleEntry& entry : entries) {
      const auto* raw = reinterpret_cast<const uint8_t*>(&entry);
      file.insert(file.end(), raw, raw + sizeof entry);
    }
    return file;
  }

  static PdbFixture withPuzzles(uint8_t n) {
    PdbFixture fixture;
    fixture.count = n;
    for (uint8_t i = 0; i < n; ++i) fixture.entries.push_back(entryNumbered(i));
    return fixture;
  }
};
