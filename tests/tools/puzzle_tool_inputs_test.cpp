// Tests of what the puzzle tool is given from outside: files that are not regular files or too big,
// container fields that only the escaped text form carries, recipes that write elsewhere, and the
// power model beside a server half without its partner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "tests/tools/puzzle_boards.h"
#include "tools/puzzles/pack_files.h"
#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/puzzle.h"
#include "tools/puzzles/text_form.h"

namespace puzzles {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed at its end.
class Scratch : public support::TempFolder {
 public:
  fs::path operator/(const std::string& name) const { return host(name); }
};

struct ToolRun {
  int status = -1;  // the exit status; -1 when the tool died of a signal
  std::string output;
};

ToolRun runTool(const std::string& arguments, const Scratch& scratch) {
  const fs::path log = scratch / "tool-output.txt";
  const std::string line = std::string(CABLORA_PUZZLES_TOOL) + " " + arguments + " > " + log.string() + " 2>&1";
  const int status = std::system(line.c_str());
  std::ifstream in(log);
  ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
              std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
  return run;
}

TEST(PuzzleToolInputs, EveryReaderTakesOnlyRegularFilesOfABoundedSize) {
  Scratch scratch;
  fs::create_directory(scratch / "folder.pdb");
  mkfifo((scratch / "pipe.pdb").c_str(), 0600);
  std::ofstream(scratch / "huge.pdb").close();
  fs::resize_file(scratch / "huge.pdb", kMaxInputBytes + 1);
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::string folder = (scratch / "folder.pdb").string(), pipe = (scratch / "pipe.pdb").string();
  const std::string huge = (scratch / "huge.pdb").string();
  const Case cases[] = {
      {"info " + folder, "not a regular file"},         {"info /dev/zero", "not a regular file"},
      {"info " + pipe, "not a regular file"},           {"info " + huge, "larger than"},
      {"unpack " + folder, "not a regular file"},       {"verify " + pipe, "not a regular file"},
      {"solve /dev/zero", "not a regular file"},        {"pack " + folder, "not a regular file"},
      {"info " + (scratch / "missing.pdb").string(), "cannot be opened"},
      {"render " + huge + " -o " + (scratch / "x.png").string(), "larger than"},
  };
  for (const Case& c : cases) {
    const ToolRun run = runTool(c.arguments, scratch);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

TEST(PuzzleToolInputs, UnpackThenPackKeepsAnyTypeAndCreator) {
  const std::string fields[] = {std::string(4, '\0'), "a b ", "%%%%", std::string("\x01\x7F\xFF ", 4), "Da\0a"};
  for (const std::string& field : fields) {
    Scratch scratch;
    Pack pack;
    pack.header.type = field;
    pack.header.creator = std::string(field.rbegin(), field.rend());
    pack.puzzles.push_back(testing::board("standard", 0, {{3, ". . . S . . . . . ."}, {4, ". . . ╺ ─ ─ ╵ . . ."}}));
    const std::vector<uint8_t> bytes = writePdb(pack);
    std::string error;
    ASSERT_TRUE(writeFileBytes((scratch / "in.pdb").string(), bytes, error)) << error;
    const ToolRun unpacked = runTool("unpack " + (scratch / "in.pdb").string() + " -o " + (scratch / "in.txt").string(), scratch);
    ASSERT_EQ(unpacked.status, 0) << unpacked.output;
    const ToolRun packed = runTool("pack " + (scratch / "in.txt").string() + " -o " + (scratch / "out.pdb").string(), scratch);
    ASSERT_EQ(packed.status, 0) << packed.output;
    std::vector<uint8_t> again;
    ASSERT_TRUE(readFileBytes((scratch / "out.pdb").string(), again, error)) << error;
    EXPECT_EQ(again, bytes);
  }
}

TEST(PuzzleToolInputs, ARecipeWritesOnlyADataFileBesideItOrInTheFolderAbove) {
  struct Case {
    std::string output;
    bool accepted;
  };
  const Case cases[] = {
      {"Mine.pdb", true},        {"../Mine.PDB", true},       {"packs/Mine.pdb", true},
      {"/tmp/Mine.pdb", false},  {"../../Mine.pdb", false},   {"packs/../../Mine.pdb", false},
      {"../packs/../../x.pdb", false}, {"Mine.txt", false},   {"./Mine.pdb", false},
  };
  for (const Case& c : cases) {
    PackSource source;
    std::string error;
    const bool parsed = parsePackText("name Mine\noutput " + c.output + "\n", source, error);
    EXPECT_EQ(parsed, c.accepted) << c.output << ": " << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
  }
}

TEST(PuzzleToolInputs, ANameIsTakenWithoutTheBlanksAndCarriageReturnsAroundIt) {
  for (const char* line : {"name Mine\r  \n", "name \t Mine \r\r\n", "name Mine"}) {
    PackSource source;
    std::string error;
    ASSERT_TRUE(parsePackText(line, source, error)) << error;
    EXPECT_EQ(source.header.name, "Mine");
    Pack pack;
    pack.header = source.header;
    PackSource again;
    ASSERT_TRUE(parsePackText(formatPackText(pack), again, error)) << error;
    EXPECT_EQ(again.header, source.header);
  }
}

// The game's fill powers the square below every server top half; under a top half without its lower
// half that square is an ordinary piece, and the tool's model powers it, and what it links to, too.
TEST(PuzzleToolInputs, TheSquareBelowALoneServerTopIsPoweredAsInTheGame) {
  struct Case {
    const char* what;
    Puzzle puzzle;
    std::vector<std::pair<int, int>> powered;
    bool solved;
  };
  const std::vector<Case> cases = {
      {"a computer under the top half", testing::board("standard", 0, {{3, ". . . %20 . . . . . ."}, {4, ". . . ╷ . . . . . ."}}),
       {{3, 4}}, true},
      {"a cable under it leads on", testing::board("standard", 0, {{3, ". . . %20 . . . . . ."}, {4, ". . . ─ ╴ . . . . ."}}),
       {{3, 4}, {4, 4}}, true},
      {"the top half in the bottom row of a wrapping board feeds row 0",
       testing::board("wrap", 0, {{0, ". . ╷ . . . . . . ."}, {8, ". . %20 . . . . . . ."}}), {{2, 0}}, true},
      {"in standard mode the bottom row's top half feeds nothing",
       testing::board("standard", 0, {{0, ". . ╷ . . . . . . ."}, {8, ". . %20 . . . . . . ."}}), {}, false},
  };
  for (const Case& c : cases) {
    const std::array<bool, kCells> powered = poweredCells(asLoaded(c.puzzle));
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < kCells; ++i)
      if (powered[i]) found.emplace_back(i % kColumns, i / kColumns);
    EXPECT_EQ(found, c.powered) << c.what;
    EXPECT_EQ(isSolvedByGameRules(c.puzzle), c.solved) << c.what;
  }
}

}  // namespace
}  // namespace puzzles
