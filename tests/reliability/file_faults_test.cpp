// The game under file faults: a disk that fills up, a folder it may not write, and a data file that
// is removed or cut short while it runs. It plays on, and no file it saved before is damaged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e/game_device.h"
#include "reliability/saved_files.h"
#include "support/child_process.h"
#include "support/game_screen.h"
#include "support/temp_folder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using e2e::GameDevice;
using support::ChildProcess;
using support::ChildRun;
using support::gameArguments;
using support::writeScript;

constexpr int kPuzzles = 10;

std::vector<std::string> solveRounds(int count) {
  std::vector<std::string> script;
  for (int i = 0; i < count; ++i) script.insert(script.end(), {support::tapOn(3, 3), "key RETURN"});
  return script;
}

int countLines(const std::string& text, const std::string& part) {
  int count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

int messageBoxesSaying(const std::string& log, const std::string& text) {
  return countLines(log, "\"event\":\"message box shown\"") > 0 ? countLines(log, "\"text\":\"" + text) : 0;
}

// A folder with two data files whose progress and settings an earlier, normal run saved.
struct PlayedFolder {
  GameDevice device;
  std::vector<uint8_t> progressA, progressB, settings;

  PlayedFolder() {
    device.writeDataFile("A.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
    device.writeDataFile("B.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
    std::vector<std::string> script = {"choose Game/Game file/B"};
    for (const auto& line : solveRounds(2)) script.push_back(line);
    script.push_back("choose Game/Game file/A");
    for (const auto& line : solveRounds(3)) script.push_back(line);
    EXPECT_EQ(device.run(script), 0) << device.errors();
    progressA = device.readFile("A.sav");
    progressB = device.readFile("B.sav");
    settings = device.readFile("cablora.cfg");
    EXPECT_EQ(progressA.size(), 40u);
    EXPECT_EQ(progressB.size(), 40u);
  }

  void expectSavedFilesUnchanged() const {
    EXPECT_EQ(device.readFile("A.sav"), progressA);
    EXPECT_EQ(device.readFile("B.sav"), progressB);
    EXPECT_EQ(device.readFile("cablora.cfg"), settings);
    EXPECT_EQ(leftoverNames(device.folder()), "");
  }
};

TEST(FileFaultsTest, AFullDiskKeepsTheSavedFilesAndTheGameGoesOn) {
  // The limit lets no byte, a part of the progress file, or all of it but its last byte be written.
  for (long limit : {0L, 8L, 39L}) {
    SCOPED_TRACE("file size limit " + std::to_string(limit));
    PlayedFolder played;
    const fs::path script = played.device.folder() / "full.txt";
    std::vector<std::string> lines = solveRounds(3);
    lines.insert(lines.end(), {"choose Puzzle/Puzzle 1", "choose Game/Game file/B"});
    writeScript(script, lines);
    ChildProcess game({.arguments = gameArguments(CABLORA_EXECUTABLE, played.device.folder(), script, "/dev/stderr"),
                       .fileSizeLimit = limit});
    ASSERT_EQ(game.wait(), 0) << game.errors();
    EXPECT_EQ(messageBoxesSaying(game.errors(), e2e::moveOnText), 3) << game.errors();
    played.expectSavedFilesUnchanged();
  }
}

// Makes the folder and its files read-only for as long as it lives, and writable again after.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) { setModes(0555, 0444); }
  ~ReadOnlyFolder() { setModes(0755, 0644); }

 private:
  void setModes(mode_t folderMode, mode_t fileMode) const {
    for (const auto& entry : fs::directory_iterator(folder_)) chmod(entry.path().c_str(), fileMode);
    chmod(folder_.c_str(), folderMode);
  }
  fs::path folder_;
};

TEST(FileFaultsTest, AReadOnlyFolderLetsTheGamePlayAndSaysOnceThatNothingIsSaved) {
  PlayedFolder played;
  support::TempFolder outside;  // the script, the log and a copy of the game that any user can run
  chmod(outside.host().c_str(), 0777);
  const fs::path executable = outside.path() / "cablora";
  fs::copy_file(CABLORA_EXECUTABLE, executable);
  chmod(executable.c_str(), 0755);
  const fs::path script = outside.path() / "script.txt";
  std::vector<std::string> lines = solveRounds(3);
  lines.push_back("choose Game/Game file/B");
  writeScript(script, lines);
  chmod(script.c_str(), 0644);
  ReadOnlyFolder readOnly(played.device.folder());
  if (geteuid() != 0 && access(played.device.folder().c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable";

  ChildProcess game({.arguments = gameArguments(executable, played.device.folder(), script, outside.path() / "log.jsonl"),
                     .unprivileged = true});
  ASSERT_EQ(game.wait(), 0) << game.errors();
  EXPECT_EQ(countLines(game.errors(), "cablora: "), 1) << game.errors();
  EXPECT_EQ(countLines(game.errors(), "cannot save"), 1) << game.errors();
  std::ifstream logFile(outside.path() / "log.jsonl");
  const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(messageBoxesSaying(log, e2e::moveOnText), 3) << log;
  played.expectSavedFilesUnchanged();
}

enum class Change { Removed, Emptied, CutShort };
enum class Then { Switch, Restart };

void change(const fs::path& dataFile, Change what) {
  if (what == Change::Removed) fs::remove(dataFile);
  if (what == Change::Emptied) fs::resize_file(dataFile, 0);
  if (what == Change::CutShort) fs::resize_file(dataFile, 120);  // inside the first puzzle
}

// Waits (for at most ten seconds) until the game has written a file, which tells how far it got.
bool waitForFile(const fs::path& path) {
  for (int i = 0; i < 1000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(path);
}

// Runs the game with a script that it reads through a pipe: the game takes the first lines, then
// the data file in use changes, then the game takes the rest.
int runAroundAChange(PlayedFolder& played, Change what, const std::vector<std::string>& after, std::string& log) {
  const fs::path pipePath = played.device.folder() / "script.pipe";
  mkfifo(pipePath.c_str(), 0600);
  ChildProcess game({gameArguments(CABLORA_EXECUTABLE, played.device.folder(), pipePath, played.device.folder() / "log.jsonl")});
  std::ofstream feed(pipePath);
  feed << "shot ready.png\n" << std::flush;
  const bool ready = waitForFile(played.device.folder() / "ready.png");
  change(played.device.folder() / "A.pdb", what);
  for (const std::string& line : after) feed << line << "\n";
  feed.close();
  const int code = game.wait();
  log = played.device.log();
  return ready ? code : -1;
}

TEST(FileFaultsTest, ADataFileThatChangesWhileTheGameRunsDamagesNothingElse) {
  struct Case {
    Change what;
    Then then;
    int noDataFile;  // how often "No data file!" shows
  };
  const Case cases[] = {
      {Change::Removed, Then::Switch, 1},  {Change::Emptied, Then::Switch, 1},
      {Change::CutShort, Then::Switch, 0},  // loads, and its saved puzzle lies beyond the end: no start
      {Change::Removed, Then::Restart, 0},  // the catalogue no longer lists it: the first file listed plays
      {Change::Emptied, Then::Restart, 1},  {Change::CutShort, Then::Restart, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("change " + std::to_string(static_cast<int>(c.what)) + ", then " + std::to_string(static_cast<int>(c.then)));
    PlayedFolder played;
    std::vector<std::string> after;
    if (c.then == Then::Switch) after.push_back("choose Game/Game file/A");
    if (c.noDataFile) after.push_back("key RETURN");
    std::string log;
    if (c.then == Then::Switch) {
      ASSERT_EQ(runAroundAChange(played, c.what, after, log), 0) << played.device.errors();
    } else {
      change(played.device.folder() / "A.pdb", c.what);
      ASSERT_EQ(played.device.run(after), 0) << played.device.errors();
      log = played.device.log();
    }
    EXPECT_EQ(messageBoxesSaying(log, e2e::noDataFileText), c.noDataFile) << log;
    EXPECT_EQ(played.device.readFile("A.sav"), played.progressA);
    EXPECT_EQ(played.device.readFile("B.sav"), played.progressB);
    EXPECT_EQ(leftoverNames(played.device.folder()), "");
  }
}

}  // namespace
}  // namespace reliability
