// Tests of the puzzle packs' file forms: the data-file container's layout, round trips through
// the text form, and malformed data files (tests/data/malformed/pdb_*) refused with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "tests/tools/puzzle_boards.h"
#include "tools/puzzles/pack_files.h"
#include "tools/puzzles/pdb_file.h"

namespace puzzles {
namespace {

// The tests below depend on these puzzles' order and contents: they expect three entries, and look
// in the second for mode 1, limit 7 and a server at column 5, row 1.
Pack samplePack() {
  Pack pack;
  pack.header.name = "Sample";
  pack.puzzles.push_back(testing::board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ─ ╵ . . ."}}));
  pack.puzzles.push_back(testing::board("wrap", 7, {{0, "┼ ┤ ┬ ┴ ├ ┌ ┐ └ ┘ │"}, {1, "─ ╵ ╶ ╷ ╴ S . . . ."},
                                                     {2, ". . . . . ┫ . . . ."}}));
  // Skips the text parser, so mode and cells need not make sense. As 37 is odd, the 90 cells get
  // 90 different bytes: cell 0 is 11, and cell 7 is 270, cut to 14. Both file forms must carry
  // such bytes unchanged.
  Puzzle odd;
  odd.mode = 6;
  odd.turnLimit = 255;
  for (int i = 0; i < kCells; ++i) odd.cells[i] = static_cast<uint8_t>(i * 37 + 11);  // any byte at all
  pack.puzzles.push_back(odd);
  return pack;
}

// Each byte is widened before its shift, since a plain byte would become a signed int and 24
// places could reach the sign bit. The caller must make sure that at + 3 is inside the vector.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

TEST(PuzzlePdb, LaysOutTheContainerBigEndian) {
  Pack pack = samplePack();
  std::vector<uint8_t> bytes = writePdb(pack);
  // 78 bytes of header, 8 for the one record's list entry and 2 of padding make 88. The record
  // adds 6 bytes and three entries of 92 (mode, limit, 90 cells), 370 in all. A wrong size stops
  // the test, as the checks below index without bounds checks.
  ASSERT_EQ(bytes.size(), 88u + 6 + 92 * 3);
  // The length 7 is given so that the zero byte ending the name is compared too.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), std::string("Sample\0", 7));
  EXPECT_EQ(std::string(bytes.begin() + 60, bytes.begin() + 68), "DataCblr");
  // A fixed date instead of the clock lets the same pack give the same bytes on every run, which
  // the byte comparisons in these tests need.
  EXPECT_EQ(be32(bytes, 36), kFixedDate);
  EXPECT_EQ(bytes[76], 0);
  EXPECT_EQ(bytes[77], 1);             // one record
  EXPECT_EQ(be32(bytes, 78), 88u);     // record 0's offset
  EXPECT_EQ(bytes[88 + 1], 3);         // puzzle count
  EXPECT_EQ(bytes[88 + 6 + 92], 1);    // the second entry's mode byte
  EXPECT_EQ(bytes[88 + 6 + 92 + 1], 7);  // and its turn limit
  // The S in the text names no connector. The Up bit comes from the half below it, ┫, which has
  // Up, so 0x20 becomes 0x21.
  EXPECT_EQ(bytes[88 + 6 + 92 + 2 + 10 + 5], 0x21);  // its server top at column 5, row 1, with Up
}

TEST(PuzzlePdb, RoundTripsThroughTheTextForm) {
  Pack pack = samplePack();
  // The header fields get values other than zero, and unlike one another, so that a field dropped
  // or swapped on the way shows up. The record id fills all three bytes the container has for it.
  pack.header.attributes = 0x0008;
  pack.header.version = 3;
  pack.header.modificationNumber = 17;
  pack.header.recordAttributes = 0x40;
  pack.header.recordId = 0x123456;
  std::vector<uint8_t> bytes = writePdb(pack);
  Pack read;
  std::string error;
  ASSERT_TRUE(readPdb(bytes, read, error)) << error;
  EXPECT_EQ(read.header, pack.header);
  EXPECT_EQ(read.puzzles, pack.puzzles);
  // The second leg starts from the pack just read, not from the original, so bytes, pack, text,
  // pack and bytes form one chain. Equal bytes at its end prove that the text form loses nothing
  // the container holds.
  PackSource source;
  ASSERT_TRUE(parsePackText(formatPackText(read), source, error)) << error;
  Pack again;
  ASSERT_TRUE(buildPack(source, again, error)) << error;
  EXPECT_EQ(writePdb(again), bytes);
}

TEST(PuzzlePdb, ShippedPacksUnpackAndPackUnchanged) {
  // The spelling of each name, upper case included, must match the file on disk where the file
  // system tells case apart.
  for (const char* name : {"Cablora.pdb", "Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb"}) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(readFileBytes(std::string(CABLORA_SOURCE_DIR) + "/data/" + name, bytes, error)) << error;
    Pack pack;
    ASSERT_TRUE(readPdb(bytes, pack, error)) << name << ": " << error;
    PackSource source;
    Pack again;
    // buildPack runs only if the text was parsed, so error holds the message of whichever step
    // failed.
    ASSERT_TRUE(parsePackText(formatPackText(pack), source, error) && buildPack(source, again, error)) << error;
    EXPECT_EQ(writePdb(again), bytes) << name;
  }
}

TEST(PuzzleTextForm, RefusesBrokenTextWithTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"puzzle 1 mode standard limit 0\n. . .\n", "line 1: grid row 0 has 3 cells instead of 10"},
      {"puzzle 1 mode sideways limit 0\n", "bad `mode`"},
      {"puzzle 1 mode standard limit 300\n", "bad `limit`"},
      {"colour blue\n", "unknown key `colour`"},
      {"type Dat\n", "type must be four characters"},
      {"generate count 5 mode wrap servers 9\n", "bad value `9` for servers"},
      {"generate count 5 empty 1.5\n", "bad value `1.5` for empty"},
      {"puzzle 1 mode standard limit 0\nS . . . . . . . . .\n", "the grid ends after 1 rows"},
  };
  for (const Case& c : cases) {
    PackSource source;
    std::string error;
    EXPECT_FALSE(parsePackText(c.text, source, error)) << c.text;
    // Only a fragment is looked for, so the wording around it may change freely; a case that must
    // pin the line number has to include it, as the first one does.
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
  // One row with the X and eight empty ones make a full grid of nine rows by ten cells, so the
  // unknown cell is the only reason left to refuse it.
  std::string grid = "puzzle 1 mode standard limit 0\nX . . . . . . . . .\n";
  for (int i = 0; i < 8; ++i) grid += ". . . . . . . . . .\n";
  PackSource source;
  std::string error;
  EXPECT_FALSE(parsePackText(grid, source, error));
  EXPECT_NE(error.find("unknown cell `X`"), std::string::npos) << error;
}

// The file is named without folder or extension, which malformedPath adds. The message is a
// fragment that both readPdb's error and the command's output must contain.
struct MalformedCase {
  const char* file;
  const char* message;
};

// The cases go from the outside in: the header, the record list, the position and start of record
// 0, then its puzzle entries. Two tests run over this table, so a new row is checked through the
// library and through the command.
const MalformedCase kMalformed[] = {
    {"pdb_empty", "shorter than the 78-byte header"},
    {"pdb_short_header", "shorter than the 78-byte header"},
    {"pdb_zero_records", "the record list is empty"},
    {"pdb_record_list_cut", "ends inside its first entry"},
    {"pdb_record0_beyond_end", "lies beyond the end"},
    {"pdb_record0_header_cut", "is cut off"},
    {"pdb_count_too_big", "claims 3 puzzles"},
    {"pdb_entry_cut", "claims 1 puzzles"},
};

std::string malformedPath(const char* file) {
  return std::string(CABLORA_SOURCE_DIR) + "/tests/data/malformed/" + file + ".pdb";
}

TEST(PuzzlePdb, RefusesMalformedFilesWithAMessage) {
  for (const MalformedCase& c : kMalformed) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Loading the raw bytes must succeed for every case, so that the refusal comes from readPdb
    // and not from a missing file.
    ASSERT_TRUE(readFileBytes(malformedPath(c.file), bytes, error)) << error;
    Pack pack;
    EXPECT_FALSE(readPdb(bytes, pack, error)) << c.file;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.file << ": " << error;
  }
}

// The command itself answers a damaged file with its message and status 2, for info and verify.
TEST(PuzzleTool, InfoAndVerifyRefuseMalformedFiles) {
  const support::TempFolder scratch;
  const std::filesystem::path log = scratch.host("output.txt");
  for (const MalformedCase& c : kMalformed) {
    for (const char* command : {"info", "verify"}) {
      // The order of the redirections matters: standard output goes to the log first, then errors
      // follow it there. Each run overwrites the log, so no message from an earlier case can
      // satisfy a later one.
      std::string line = std::string(CABLORA_PUZZLES_TOOL) + " " + command + " " + malformedPath(c.file) +
                         " > " + log.string() + " 2>&1";
      int status = std::system(line.c_str());
      // std::system gives a wait status, not the exit code, and WEXITSTATUS means something only
      // after a normal exit. A tool that the shell cannot find exits with 127, so it is not
      // mistaken for a refusal.
      ASSERT_TRUE(WIFEXITED(status)) << line;
      EXPECT_EQ(WEXITSTATUS(status), 2) << line;
      std::ifstream in(log);
      // The extra brackets round the first iterator keep this from being read as a function
      // declaration.
      std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(output.find(c.message), std::string::npos) << line << "\n" << output;
    }
  }
}

// unpack, then pack, through the command, gives back the shipped file's bytes.
TEST(PuzzleTool, UnpackThenPackGivesTheSameFile) {
  const support::TempFolder scratch;
  const std::filesystem::path& dir = scratch.path();
  const std::string shipped = std::string(CABLORA_SOURCE_DIR) + "/data/Cablora01.PDB";
  const std::string tool = CABLORA_PUZZLES_TOOL;
  // Each step must succeed before the next, since pack reads the text that unpack wrote.
  ASSERT_EQ(std::system((tool + " unpack " + shipped + " -o " + (dir / "pack.txt").string()).c_str()), 0);
  ASSERT_EQ(std::system((tool + " pack " + (dir / "pack.txt").string() + " -o " + (dir / "again.pdb").string() +
                         " > /dev/null").c_str()), 0);
  std::vector<uint8_t> before, after;
  std::string error;
  ASSERT_TRUE(readFileBytes(shipped, before, error)) << error;
  ASSERT_TRUE(readFileBytes((dir / "again.pdb").string(), after, error)) << error;
  EXPECT_EQ(after, before);
}

// Only the exit status counts; the help text itself is thrown away. A new subcommand has to be
// added to this list to be covered.
TEST(PuzzleTool, EverySubcommandHasHelp) {
  for (const char* command : {"generate", "solve", "verify", "pack", "unpack", "info", "render"}) {
    std::string line = std::string(CABLORA_PUZZLES_TOOL) + " " + command + " --help > /dev/null";
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
  }
}

}  // namespace
}  // namespace puzzles
