// Tests of the progress file: its 40 bytes exactly, where it lies, and short, long and odd files.
#include "files/progress_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/temp_folder.h"

namespace {

using support::TempFolder;

// Gives the path of a data file, not of the progress file: save and load derive the .sav name from
// it themselves. The folder's full path must fit the buffer's 259 characters, or assign leaves an
// empty path.
PathBuffer dataPathIn(const TempFolder& folder, const std::string& name) {
  PathBuffer path;
  path.assign(folder.device(name).c_str());
  return path;
}

// Builds the expected file: 4 bytes of tag, 4 of index and 32 of solved bits, 40 in all. A case
// lists just the leading solved bytes; resize fills the rest with zeros.
std::vector<uint8_t> fileBytes(uint32_t tag, uint32_t index, std::vector<uint8_t> solved) {
  std::vector<uint8_t> bytes;
  // Lowest byte first, whatever the host's byte order: tag 256 becomes 00 01 00 00.
  for (uint32_t value : {tag, index})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  solved.resize(32, 0);
  bytes.insert(bytes.end(), solved.begin(), solved.end());
  return bytes;
}

TEST(ProgressRecord, SolvedBitsRunFromTheMostSignificantBitOfByteZero) {
  struct Case {
    uint32_t puzzle;
    int byte;
    uint8_t bit;
  };
  // Puzzle 9 lies in byte 9 / 8 = 1 at bit 0x80 >> (9 % 8) = 0x40, and 255, the last that 32 bytes
  // can hold, in byte 31 at 0x01.
  const Case cases[] = {{0, 0, 0x80}, {7, 0, 0x01}, {8, 1, 0x80}, {9, 1, 0x40}, {255, 31, 0x01}};
  for (const Case& c : cases) {
    ProgressRecord record;
    record.markSolved(c.puzzle);
    // Going through all 32 bytes also catches a stray bit elsewhere and a new record that does not
    // start out clear.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(record.solved[i], i == c.byte ? c.bit : 0) << c.puzzle;
    EXPECT_TRUE(record.isSolved(c.puzzle));
    // Flipping the lowest bit gives a neighbour in the same byte, such as 6 for 7 or 254 for 255,
    // so the index stays in range.
    EXPECT_FALSE(record.isSolved(c.puzzle ^ 1));
  }
}

// Each case saves over the file the case before wrote, so a save that kept a bit of the earlier file
// (puzzle 0's, say, once puzzle 9 is solved alone) shows as a wrong byte.
TEST(ProgressRecord, SaveReplacesTheFileWithFortyLittleEndianBytes) {
  struct Case {
    uint32_t savedIndex;
    uint32_t solvedPuzzle;
    int byte;
    uint8_t bit;
  };
  // The last index has four different bytes, so any change of byte order shows; the file must hold
  // 04 03 02 01.
  const Case cases[] = {{0, 0, 0, 0x80}, {9, 9, 1, 0x40}, {0x01020304, 255, 31, 0x01}};
  TempFolder folder;
  for (const Case& c : cases) {
    ProgressRecord record;
    record.savedIndex = c.savedIndex;
    record.markSolved(c.solvedPuzzle);
    record.save(dataPathIn(folder, "Cablora01.pdb"));
    std::vector<uint8_t> solved(32, 0);
    solved[static_cast<size_t>(c.byte)] = c.bit;
    // Comparing whole vectors checks the length of 40 and the tag 256 along with the fields.
    EXPECT_EQ(folder.readBytes("Cablora01.sav"), fileBytes(256, c.savedIndex, solved)) << c.savedIndex;
  }
}

TEST(ProgressRecord, SaveAndLoadGiveBackTheRecord) {
  TempFolder folder;
  ProgressRecord record;
  record.savedIndex = 12;
  // Puzzles 0 and 1 share byte 0 (0xC0), and 254 is bit 0x02 of byte 31, so both ends of the bit
  // array make the trip.
  for (uint32_t puzzle : {0u, 1u, 12u, 99u, 254u}) record.markSolved(puzzle);
  record.save(dataPathIn(folder, "x.pdb"));
  ProgressRecord loaded;
  loaded.load(dataPathIn(folder, "x.pdb"));
  EXPECT_EQ(loaded.savedIndex, 12u);
  EXPECT_EQ(std::memcmp(loaded.solved, record.solved, 32), 0);
}

TEST(ProgressRecord, LoadResetsFirstAndReadsWhatIsThere) {
  std::vector<uint8_t> full = fileBytes(256, 0x0A0B0C0D, {0xFF, 0x01});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool exists;
    uint32_t savedIndex;
    uint8_t firstSolvedByte;
  };
  // A field cut short keeps the bytes that were there, with zeros above them: 34 12 gives 0x1234.
  // Tags 0 and 257 load just like 256, because the tag does not decide whether a file is taken.
  const Case cases[] = {
      {"missing file", {}, false, 0, 0},
      {"empty file", {}, true, 0, 0},
      {"tag only", {0x00, 0x01, 0x00, 0x00}, true, 0, 0},
      {"half a tag", {0x00, 0x01}, true, 0, 0},
      {"6 bytes: low half of the index", {0, 1, 0, 0, 0x34, 0x12}, true, 0x1234, 0},
      {"8 bytes: index, nothing solved", {0, 1, 0, 0, 5, 0, 0, 0}, true, 5, 0},
      {"9 bytes: first solved byte", {0, 1, 0, 0, 5, 0, 0, 0, 0xC0}, true, 5, 0xC0},
      {"tag 0", fileBytes(0, 7, {0x80}), true, 7, 0x80},
      {"tag 257", fileBytes(257, 7, {0x80}), true, 7, 0x80},
      {"whole file", full, true, 0x0A0B0C0D, 0xFF},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    // Takes away the file of the case before; removing one that does not exist is no error.
    std::filesystem::remove(folder.host("p.sav"));
    if (c.exists) folder.write("p.sav", c.bytes);
    ProgressRecord record;
    // Stale values that load must clear even when there is no file. Puzzle 200 is in byte 25,
    // which is zero or absent in every case.
    record.savedIndex = 99;
    record.markSolved(200);
    record.load(dataPathIn(folder, "p.pdb"));
    EXPECT_EQ(record.savedIndex, c.savedIndex) << c.what;
    EXPECT_EQ(record.solved[0], c.firstSolvedByte) << c.what;
    EXPECT_FALSE(record.isSolved(200)) << c.what;
  }
}

TEST(ProgressRecord, LongerFileIsReadForFortyBytesAndCutOnSave) {
  TempFolder folder;
  std::vector<uint8_t> bytes = fileBytes(256, 3, {0x20});
  bytes.insert(bytes.end(), {0xEE, 0xEE, 0xEE, 0xEE});
  // Byte 39 is the last solved byte (8 + 31), so 0x01 there is puzzle 255; the 0x20 in byte 8 is
  // puzzle 2.
  bytes[39] = 0x01;
  folder.write("long.sav", bytes);
  ProgressRecord record;
  record.load(dataPathIn(folder, "long.pdb"));
  EXPECT_EQ(record.savedIndex, 3u);
  EXPECT_TRUE(record.isSolved(2));
  EXPECT_TRUE(record.isSolved(255));
  record.save(dataPathIn(folder, "long.pdb"));
  std::vector<uint8_t> written = folder.readBytes("long.sav");
  ASSERT_EQ(written.size(), 40u);
  // The four 0xEE bytes must be gone, while the 40 bytes before them come back unchanged.
  EXPECT_EQ(written, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
}

TEST(ProgressRecord, ProgressLiesBesideTheDataFileWithALowerCaseExtension) {
  TempFolder folder;
  ProgressRecord record;
  record.savedIndex = 4;
  record.save(dataPathIn(folder, "Cablora01.PDB"));
  EXPECT_TRUE(folder.exists("Cablora01.sav"));
  // With no extension to replace, .sav is added to the name.
  record.save(dataPathIn(folder, "Cablora"));
  EXPECT_TRUE(folder.exists("Cablora.sav"));
}

TEST(ProgressRecord, UnwritableFileIsSilentAndKeepsTheRecord) {
  TempFolder folder;
  ProgressRecord record;
  record.savedIndex = 8;
  // The parent folder does not exist, so the file cannot be opened; save must neither create the
  // folder nor change the record.
  record.save(dataPathIn(folder, "no-such-folder/a.pdb"));
  EXPECT_EQ(record.savedIndex, 8u);
  EXPECT_FALSE(folder.exists("no-such-folder"));
}

}  // namespace
