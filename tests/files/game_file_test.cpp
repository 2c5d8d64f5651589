// Tests of the data file: loading real files, the validity test, record 0, the count and the entries,
// and files that end before the fields they claim.
#include "files/game_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pdb_fixture.h"
#include "support/temp_folder.h"

namespace {

using support::TempFolder;

// The null test comes first, so a missing entry gives a failed expectation instead of a memcmp
// through a null pointer. Every byte of the entry is compared, any padding included.
bool sameEntry(const PuzzleEntry* entry, const PuzzleEntry& expected) {
  return entry != nullptr && std::memcmp(entry, &expected, sizeof expected) == 0;
}

// The queries have to work before any load, with no block behind them: they answer false, null or
// 0 rather than read through the null data pointer.
TEST(GameFile, StartsEmpty) {
  GameFile file;
  EXPECT_EQ(file.size, 0u);
  EXPECT_EQ(file.data, nullptr);
  EXPECT_FALSE(file.isValid());
  EXPECT_EQ(file.record0(), nullptr);
  EXPECT_EQ(file.puzzleCount(), 0u);
  EXPECT_EQ(file.puzzleEntry(0), nullptr);
}

TEST(GameFile, LoadsTheWholeFileAndReadsEntriesInPlace) {
  TempFolder folder;
  std::vector<uint8_t> bytes = PdbFixture::withPuzzles(3).bytes();
  folder.write("Cablora01.pdb", bytes);
  GameFile file;
  // The string that device() returns lives until the end of this full expression, so c_str() stays
  // good for the whole call to load.
  ASSERT_TRUE(file.load(folder.device("Cablora01.pdb").c_str()));
  EXPECT_EQ(file.size, bytes.size());
  EXPECT_EQ(std::memcmp(file.data, bytes.data(), bytes.size()), 0);
  EXPECT_TRUE(file.isValid());
  EXPECT_EQ(file.record0(), file.data + 88);
  EXPECT_EQ(file.puzzleCount(), 3u);
  for (uint8_t i = 0; i < 3; ++i) {
    // The cast to int makes a failure print the index as a number; a uint8_t would be streamed as
    // a character.
    EXPECT_TRUE(sameEntry(file.puzzleEntry(i), PdbFixture::entryNumbered(i))) << int(i);
    // Equal addresses show that entries are read inside the loaded block and not copied out.
    // Entries follow the 6 bytes at the start of record 0 and lie 92 bytes apart, so entry 2
    // starts at 88 + 6 + 184 = 278.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(file.puzzleEntry(i)), file.data + 88 + 6 + 92 * i);
  }
}

TEST(GameFile, ValidityLooksOnlyAtTheNumberOfRecords) {
  struct Case {
    uint16_t records;
    uint8_t count;
    bool valid;
  };
  // The first case is invalid and still reports 3 puzzles, so the count does not depend on
  // validity. 0x0100 has one zero byte, which would fool a test of that byte alone, and the last
  // case is valid with no puzzles at all.
  const Case cases[] = {{0, 3, false}, {1, 3, true}, {0x0100, 3, true}, {7, 0, true}};
  TempFolder folder;
  for (const Case& c : cases) {
    PdbFixture fixture = PdbFixture::withPuzzles(c.count);
    fixture.records = c.records;
    folder.write("a.pdb", fixture.bytes());
    GameFile file;
    ASSERT_TRUE(file.load(folder.device("a.pdb").c_str()));
    EXPECT_EQ(file.isValid(), c.valid) << c.records;
    EXPECT_EQ(file.puzzleCount(), c.count) << c.records;
  }
}

TEST(GameFile, RecordZeroMayLieAnywhere) {
  TempFolder folder;
  PdbFixture fixture = PdbFixture::withPuzzles(2);
  // With this offset entry 1 starts at 301 + 6 + 92 = 399. The offset is odd, so record 0 need not
  // be aligned either.
  fixture.record0Offset = 301;
  folder.write("a.pdb", fixture.bytes());
  GameFile file;
  ASSERT_TRUE(file.load(folder.device("a.pdb").c_str()));
  EXPECT_EQ(file.record0(), file.data + 301);
  EXPECT_TRUE(sameEntry(file.puzzleEntry(1), PdbFixture::entryNumbered(1)));
}

TEST(GameFile, FailedLoadsKeepTheLoadedFile) {
  TempFolder folder;
  std::vector<uint8_t> first = PdbFixture::withPuzzles(2).bytes();
  folder.write("first.pdb", first);
  folder.write("empty.pdb", std::vector<uint8_t>{});
  GameFile file;
  ASSERT_TRUE(file.load(folder.device("first.pdb").c_str()));
  // Kept to show that a failed load leaves the very same block in place, not merely an equal copy
  // of it.
  uint8_t* block = file.data;
  struct Case {
    const char* what;
    std::u16string path;
  };
  const Case cases[] = {
      {"missing file", folder.device("missing.pdb")},
      {"empty file", folder.device("empty.pdb")},
      {"empty path", u""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(file.load(c.path.c_str())) << c.what;
    EXPECT_EQ(file.data, block) << c.what;
    EXPECT_EQ(file.size, first.size()) << c.what;
    EXPECT_EQ(std::memcmp(file.data, first.data(), first.size()), 0) << c.what;
    EXPECT_TRUE(sameEntry(file.puzzleEntry(1), PdbFixture::entryNumbered(1))) << c.what;
  }
}

TEST(GameFile, SecondLoadReplacesTheFirst) {
  TempFolder folder;
  folder.write("big.pdb", PdbFixture::withPuzzles(5).bytes());
  folder.write("small.pdb", PdbFixture::withPuzzles(1).bytes());
  GameFile file;
  // Going from five puzzles to one and back would expose a size or count left over from the file
  // before, in either direction.
  ASSERT_TRUE(file.load(folder.device("big.pdb").c_str()));
  ASSERT_TRUE(file.load(folder.device("small.pdb").c_str()));
  EXPECT_EQ(file.size, PdbFixture::withPuzzles(1).bytes().size());
  EXPECT_EQ(file.puzzleCount(), 1u);
  ASSERT_TRUE(file.load(folder.device("big.pdb").c_str()));
  EXPECT_EQ(file.puzzleCount(), 5u);
  EXPECT_TRUE(sameEntry(file.puzzleEntry(4), PdbFixture::entryNumbered(4)));
}

TEST(GameFile, FilesShorterThanTheirFieldsAreNeverReadBeyondTheirEnd) {
  // The count and entries are bounded by the bytes present: a puzzle that does not lie wholly inside
  // the file does not exist; a file too short for its header has no records or no puzzles.
  std::vector<uint8_t> whole = PdbFixture::withPuzzles(3).bytes();  // 88 + 6 + 276 = 370 bytes
  struct Case {
    size_t length;
    bool valid;
    bool hasRecord0;
    uint32_t count;
  };
  // The lengths sit on both sides of each limit. The number of records needs 78 bytes; record 0 at
  // 88 counts as present from 90; entries end at 94 + 92 = 186, then 278 and 370, and one byte
  // less loses the puzzle.
  const Case cases[] = {
      {1, false, false, 0}, {77, false, false, 0}, {78, true, false, 0}, {81, true, false, 0}, {89, true, false, 0},
      {90, true, true, 0},  {94, true, true, 0},   {185, true, true, 0}, {186, true, true, 1}, {277, true, true, 1},
      {278, true, true, 2}, {369, true, true, 2},  {370, true, true, 3},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    folder.write("short.pdb", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(c.length)));
    // A new object for each length, because a failed load keeps the earlier file and could
    // otherwise pass for a result of this one.
    GameFile file;
    ASSERT_TRUE(file.load(folder.device("short.pdb").c_str())) << c.length;
    EXPECT_EQ(file.isValid(), c.valid) << c.length;
    EXPECT_EQ(file.record0() != nullptr, c.hasRecord0) << c.length;
    EXPECT_EQ(file.puzzleCount(), c.count) << c.length;
    // Index 3 lies past the end even of the uncut file, so each length also tries at least one
    // entry that must be null.
    for (uint32_t i = 0; i < 4; ++i)
      EXPECT_EQ(file.puzzleEntry(i) != nullptr, i < c.count) << c.length << " entry " << i;
  }
}

TEST(GameFile, RecordZeroOffsetsBeyondTheFileGiveNoPuzzles) {
  TempFolder folder;
  // 500 is simply past the end of this 278-byte file. The other two lie so near the top of 32 bits
  // that adding the 6 bytes and an entry's 92 would wrap round to a small offset that looks inside
  // the file.
  for (uint32_t offset : {500u, 0xFFFFFFF0u, 0xFFFFFFFFu}) {
    PdbFixture fixture = PdbFixture::withPuzzles(2);
    std::vector<uint8_t> bytes = fixture.bytes();
    // Writes the offset over bytes 78 to 81, highest byte first: 500 becomes 00 00 01 F4.
    for (int i = 0; i < 4; ++i) bytes[78 + i] = static_cast<uint8_t>(offset >> (24 - 8 * i));
    folder.write("far.pdb", bytes);
    GameFile file;
    ASSERT_TRUE(file.load(folder.device("far.pdb").c_str()));
    EXPECT_TRUE(file.isValid()) << offset;
    EXPECT_EQ(file.record0(), nullptr) << offset;
    EXPECT_EQ(file.puzzleCount(), 0u) << offset;
    EXPECT_EQ(file.puzzleEntry(0), nullptr) << offset;
    // The largest index, whose product with 92 also wraps in 32 bits.
    EXPECT_EQ(file.puzzleEntry(0xFFFFFFFFu), nullptr) << offset;
  }
}

TEST(GameFile, ReleaseFreesAndEmpties) {
  TempFolder folder;
  folder.write("a.pdb", PdbFixture::withPuzzles(1).bytes());
  GameFile file;
  ASSERT_TRUE(file.load(folder.device("a.pdb").c_str()));
  // Afterwards the object is as empty as a new one, so the count is 0 and not read from freed
  // memory.
  file.release();
  EXPECT_EQ(file.data, nullptr);
  EXPECT_EQ(file.size, 0u);
  EXPECT_EQ(file.puzzleCount(), 0u);
}

}  // namespace
