// Tests of what the puzzle tool is given from outside: files that are not regular files or too big,
// container fields that only the escaped text form carries, recipes that write elsewhere, and the
// power model beside a server half without its partner.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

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

// `output` is where the tool's standard output goes, when not with its messages; `limit` a shell
// command that limits the tool first.
ToolRun runTool(const std::string& arguments, const Scratch& scratch, const std::string& output = "",
                const std::string& limit = "") {
  const fs::path log = scratch / "tool-output.txt";
  const std::string redirection = output.empty() ? " > " + log.string() + " 2>&1" : " > " + output + " 2> " + log.string();
  const std::string line = limit + std::string(CABLORA_PUZZLES_TOOL) + " " + arguments + redirection;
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

// Every write is checked to its end: output that does not arrive fails the run with a message, and
// values the pack cannot hold are refused rather than cut.
TEST(PuzzleToolInputs, OutputThatCannotBeWrittenOrValuesThatDoNotFitFailTheRun) {
  Scratch scratch;
  const std::string pack = std::string(CABLORA_SOURCE_DIR) + "/data/Cablora02.pdb";
  struct Case {
    std::string arguments;
    std::string output;
    std::string message;
  };
  const Case cases[] = {
      {"generate -o /dev/full", "", "/dev/full: cannot be written"},
      {"generate", "/dev/full", "cannot write to standard output"},
      {"unpack " + pack, "/dev/full", "cannot write to standard output"},
      {"info " + pack, "/dev/full", "cannot write to standard output"},
      {"generate --seed 18446744073709551616", "", "bad value `18446744073709551616` for seed"},
      {"generate --name " + std::string(32, 'n'), "", "--name is longer than the 31 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments + " > " + c.output);
    const ToolRun run = runTool(c.arguments, scratch, c.output);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_EQ(runTool("generate --name " + std::string(31, 'n') + " -o " + (scratch / "n.pdb").string(), scratch).status, 0);
}

// A file is replaced only once its new bytes are whole, so a failed write keeps the old one; anything
// else than a file (a pipe here, a device node for a tool run as root) is written and never replaced.
TEST(PuzzleToolInputs, AFileIsReplacedWholeOrNotAtAllAndAPipeIsWrittenAsItStands) {
  Scratch scratch;
  const fs::path shipped = fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora02.pdb";
  ASSERT_EQ(runTool("unpack " + shipped.string() + " -o " + (scratch / "pack.txt").string(), scratch).status, 0);
  scratch.write("old.pdb", "old bytes");
  const ToolRun limited = runTool("pack " + (scratch / "pack.txt").string() + " -o " + (scratch / "old.pdb").string(),
                                  scratch, "", "ulimit -f 8; ");
  EXPECT_EQ(limited.status, 2) << limited.output;
  EXPECT_NE(limited.output.find("old.pdb: cannot be written"), std::string::npos) << limited.output;
  EXPECT_EQ(scratch.read("old.pdb"), "old bytes");
  EXPECT_EQ(scratch.names(), (std::set<std::string>{"old.pdb", "pack.txt", "tool-output.txt"})) << "no temporary file stays";

  ASSERT_EQ(mkfifo((scratch / "pipe.pdb").c_str(), 0600), 0);
  const std::string reader = "cat " + (scratch / "pipe.pdb").string() + " > " + (scratch / "read.pdb").string() + " &";
  ASSERT_EQ(std::system(reader.c_str()), 0);
  const ToolRun piped = runTool("pack " + (scratch / "pack.txt").string() + " -o " + (scratch / "pipe.pdb").string(), scratch);
  EXPECT_EQ(piped.status, 0) << piped.output;
  struct stat info {};
  ASSERT_EQ(lstat((scratch / "pipe.pdb").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is still a pipe";
  for (int step = 0; step < 1000 && scratch.read("read.pdb").size() < fs::file_size(shipped); ++step)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(shipped, std::ios::binary);
  EXPECT_EQ(scratch.read("read.pdb"), std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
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
