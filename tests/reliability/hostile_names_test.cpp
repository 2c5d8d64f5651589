// Hostile folder and file names run through the whole game on the headless device: names at the
// host's and the device's length limits, bytes that are not UTF-8, and fifos, folders and symbolic
// links where files are expected. For each, the game plays with its progress saved or says why not,
// writes nothing outside its folder but a link's own target, and never ends without a message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_device.h"
#include "reliability/saved_files.h"
#include "support/child_process.h"
#include "support/game_screen.h"
#include "support/temp_folder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Bytes contentsOf(const fs::path& path) {
  const std::string text = readWhole(path);
  return Bytes(text.begin(), text.end());
}

// Where a row lays out its fixture: the test's folder holds the game's folder "game" and places
// outside it that links may point to.
class Place {
 public:
  const fs::path& root() const { return files_.folder(); }
  fs::path operator/(const std::string& name) const { return root() / name; }
  // A pack of two puzzles, each solved by one turn of tile (3, 3).
  void pack(const std::string& name) const {
    folder(fs::path(name).parent_path().string());
    files_.writeDataFile(name, {e2e::oneTurnPuzzle(3, 3), e2e::oneTurnPuzzle(3, 3)});
  }
  void file(const std::string& name, const Bytes& bytes) const {
    folder(fs::path(name).parent_path().string());
    std::ofstream(root() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void folder(const std::string& name) const { fs::create_directories(root() / name); }
  void fifo(const std::string& name) const { mkfifo((root() / name).c_str(), 0644); }
  void link(const std::string& name, const std::string& target) const { fs::create_symlink(target, root() / name); }
  // The device path of a name in the test's folder.
  std::string devicePath(const std::string& name) const { return files_.devicePath(name); }

 private:
  e2e::GameDevice files_;
};

// How many characters of a device path the game's folder leaves for a name in it: every test folder
// has a name of the same length.
size_t roomForName() {
  const Place place;
  return 259 - place.devicePath("game").size() - 1;
}

// A progress file: the tag 256, the saved index and the first `solvedCount` puzzles solved.
Bytes progressBytes(uint8_t savedIndex, int solvedCount) {
  Bytes bytes(40, 0);
  bytes[1] = 1;
  bytes[4] = savedIndex;
  for (int i = 0; i < solvedCount; ++i) bytes[8 + i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
  return bytes;
}

// The settings file naming a data file: the tag, three reserved fields, the count, the path and its 0.
Bytes settingsBytes(const std::string& devicePath) {
  Bytes bytes = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(devicePath.size() + 1)};
  for (char c : devicePath) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// The default script solves the first puzzle and moves on to the second: its progress is then
// "puzzle 1 in play, puzzle 0 solved".
const std::vector<std::string> kSolveFirst = {support::tapOn(3, 3), "key RETURN"};
const Bytes kFirstSolved = progressBytes(1, 1);

struct Outcome {
  int exitCode = 0;
  std::string said;                      // a part of the error stream; empty: the stream stays empty
  bool showsNoDataFile = false;          // the game's own "No data file!" is shown (once)
  std::map<std::string, Bytes> files;    // files (in the test's folder) and their bytes afterwards
  std::set<std::string> changedOutside;  // what may change outside the game's folder: links' targets
  std::set<std::string> links;           // names that are still symbolic links afterwards
};

struct Row {
  std::string what;
  std::function<void(const Place&)> make;
  Outcome expected;
  std::vector<std::string> script = kSolveFirst;
  std::string hostFolder = "game";  // where the game's folder lies on the host
  std::string folder = "game";      // the folder the game is given
};

std::string repeated(const std::string& text, size_t count) {
  std::string result;
  for (size_t i = 0; i < count; ++i) result += text;
  return result;
}

// Every entry under the test's folder but the game's own, with what it is and holds: a link's
// target, a file's bytes, or its kind.
std::map<std::string, std::string> snapshotOutside(const fs::path& root, const std::string& hostFolder) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = fs::relative(it->path(), root).string();
    if (name == hostFolder || name.starts_with(hostFolder + "/")) {
      if (it->is_directory() && !it->is_symlink()) it.disable_recursion_pending();
      continue;
    }
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) entries[name] = "link to " + fs::read_symlink(it->path()).string();
    else if (fs::is_regular_file(status)) entries[name] = "file " + readWhole(it->path());
    else entries[name] = fs::is_directory(status) ? "folder" : "other";
  }
  return entries;
}

int messageBoxesSaying(const std::string& log, const std::string& text) {
  int count = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    count += e2e::hasField(line, "event", "message box shown") && line.find("\"text\":\"" + text) != std::string::npos;
  return count;
}

// Outside the game's folder only the entries named may have changed (or appeared).
void expectNothingElseChanged(const std::map<std::string, std::string>& before,
                              std::map<std::string, std::string> after, const std::set<std::string>& changed) {
  for (const std::string& name : changed) {
    if (before.count(name)) after[name] = before.at(name);
    else after.erase(name);
  }
  EXPECT_EQ(after, before) << "nothing outside the game's folder changes but a link's target";
}

void checkRow(const Row& row) {
  SCOPED_TRACE(row.what);
  Place place;
  row.make(place);
  const std::map<std::string, std::string> before = snapshotOutside(place.root(), row.hostFolder);
  support::TempFolder run, runtime;  // the script and the log; the one-copy channel's private folder
  support::writeScript(run.host("script.txt"), row.script);
  support::ChildProcess game({.arguments = support::gameArguments(CABLORA_EXECUTABLE, place / row.folder,
                                                                  run.host("script.txt"), run.host("log.jsonl")),
                              .environment = {{"XDG_RUNTIME_DIR", runtime.host()}}});
  const int exitCode = game.awaitExit();
  ASSERT_TRUE(game.hasEnded()) << "the game hangs";

  EXPECT_EQ(exitCode, row.expected.exitCode) << game.errors();
  if (row.expected.said.empty()) EXPECT_EQ(game.errors(), "");
  else EXPECT_NE(game.errors().find(row.expected.said), std::string::npos) << game.errors();
  if (exitCode != 0) {
    EXPECT_NE(game.errors(), "") << "a failed run says why";
  }
  const std::string log = run.read("log.jsonl");
  EXPECT_EQ(messageBoxesSaying(log, e2e::noDataFileText), row.expected.showsNoDataFile ? 1 : 0) << log;
  for (const auto& [name, bytes] : row.expected.files) EXPECT_EQ(contentsOf(place / name), bytes) << name;
  for (const std::string& name : row.expected.links) EXPECT_TRUE(fs::is_symlink(place / name)) << name;
  if (fs::is_directory(place / row.hostFolder)) {
    EXPECT_EQ(leftoverNames(place / row.hostFolder), "");
  }
  expectNothingElseChanged(before, snapshotOutside(place.root(), row.hostFolder), row.expected.changedOutside);
}

std::vector<Row> rows() {
  const std::string longName = repeated("\xe3\x81\x82", 83) + "\xc3\xa9";  // 83 times "あ" and "é": 251 bytes
  const std::string longestPath = std::string(roomForName() - 4, 'n');
  return {
      {"a name of 255 bytes, the longest the host takes",
       [=](const Place& p) { p.pack("game/" + longName + ".pdb"); },
       {.files = {{"game/" + longName + ".sav", kFirstSolved}}}},
      {"a path of 259 characters, the longest the device takes",
       [=](const Place& p) { p.pack("game/" + longestPath + ".pdb"); },
       {.files = {{"game/" + longestPath + ".sav", kFirstSolved}}}},
      {"a path of 260 characters",
       [=](const Place& p) { p.pack("game/" + longestPath + "n.pdb"); },
       {.said = "n.pdb is left out: its path on the device would be 260 characters", .showsNoDataFile = true},
       {"key RETURN"}},
      {"names that differ only in bytes that are not UTF-8",
       [](const Place& p) {
         p.pack("game/caf\xe8.pdb");
         p.pack("game/caf\xe9.pdb");
       },
       {.files = {{"game/caf\xe8.sav", kFirstSolved}, {"game/caf\xe9.sav", progressBytes(0, 0)}}},
       {support::tapOn(3, 3), "key RETURN", "key F1", "key DOWN", "key DOWN", "key RIGHT", "key DOWN", "key RETURN"}},
      {"a name with a line break and quotes",
       [](const Place& p) { p.pack("game/line\nbreak \"quoted\".pdb"); },
       {.files = {{"game/line\nbreak \"quoted\".sav", kFirstSolved}}}},
      {"a pack that is a link to a pack elsewhere",
       [](const Place& p) {
         p.pack("packs/A.pdb");
         p.folder("game");
         p.link("game/A.pdb", "../packs/A.pdb");
       },
       {.files = {{"game/A.sav", kFirstSolved}}, .links = {"game/A.pdb"}}},
      {"a pack that is a link to nothing",
       [](const Place& p) {
         p.folder("game");
         p.link("game/A.pdb", "../packs/A.pdb");
       },
       {.showsNoDataFile = true},
       {"key RETURN"}},
      {"a pack that is a fifo",
       [](const Place& p) {
         p.folder("game");
         p.fifo("game/A.pdb");
       },
       {.showsNoDataFile = true},
       {"key RETURN"}},
      {"a progress file that is a link to a file elsewhere",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.file("saved/A.sav", progressBytes(0, 0));
         p.link("game/A.sav", "../saved/A.sav");
       },
       {.files = {{"saved/A.sav", kFirstSolved}}, .changedOutside = {"saved/A.sav"}, .links = {"game/A.sav"}}},
      {"a progress file that is a link to a file not there yet",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.folder("saved");
         p.link("game/A.sav", "../saved/A.sav");
       },
       {.files = {{"saved/A.sav", kFirstSolved}}, .changedOutside = {"saved/A.sav"}, .links = {"game/A.sav"}}},
      {"a progress file that is a link into a folder not there",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.link("game/A.sav", "../saved/A.sav");
       },
       {.said = "A.sav (No such file or directory)", .links = {"game/A.sav"}}},
      {"a progress file that is a link to itself",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.link("game/A.sav", "A.sav");
       },
       {.said = "A.sav (Too many levels of symbolic links)", .links = {"game/A.sav"}}},
      {"a progress file that is a folder",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.folder("game/A.sav");
       },
       {.said = "A.sav (it is a folder, not a file)"}},
      {"a progress file that is a fifo",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.fifo("game/A.sav");
       },
       {.said = "A.sav (it is not a file)"}},
      {"a settings file that is a folder",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.folder("game/cablora.cfg");
       },
       {.said = "cablora.cfg (it is a folder, not a file)", .files = {{"game/A.sav", kFirstSolved}}}},
      {"a settings file that is a link to a file elsewhere",
       [](const Place& p) {
         p.pack("game/A.pdb");
         p.file("saved/cablora.cfg", {});
         p.link("game/cablora.cfg", "../saved/cablora.cfg");
       },
       {.files = {{"game/A.sav", kFirstSolved}},
        .changedOutside = {"saved/cablora.cfg"},
        .links = {"game/cablora.cfg"}}},
      {"a folder that is a link to a folder",
       [](const Place& p) {
         p.pack("real/A.pdb");
         p.link("game", "real");
       },
       {.files = {{"real/A.sav", kFirstSolved}}, .links = {"game"}},
       kSolveFirst,
       "real"},
      {"a folder whose name holds a backslash, the device's separator",
       [](const Place& p) {
         p.pack("we\\ird/A.pdb");
         p.pack("we/ird/B.pdb");
       },
       {.exitCode = 2, .said = "its path holds '\\'"},
       kSolveFirst,
       "we\\ird",
       "we\\ird"},
      {"a folder whose name is not UTF-8",
       [](const Place& p) { p.pack("caf\xe9/A.pdb"); },
       {.files = {{"caf\xe9/A.sav", kFirstSolved}}},
       kSolveFirst,
       "caf\xe9",
       "caf\xe9"},
      {"a folder that is a fifo", [](const Place& p) { p.fifo("game"); }, {.exitCode = 2, .said = "no such folder"}},
      {"a folder that is a link to nothing",
       [](const Place& p) { p.link("game", "real"); },
       {.exitCode = 2, .said = "no such folder"}},
  };
}

TEST(HostileNamesTest, EachNameIsPlayedWithItsProgressSavedOrTheGameSaysWhyNot) {
  for (const Row& row : rows()) checkRow(row);
}

// The settings file written through its link names the pack played, as it would in the folder.
TEST(HostileNamesTest, ASettingsFileWrittenThroughItsLinkNamesThePackPlayed) {
  Place place;
  place.pack("game/A.pdb");
  place.file("saved/cablora.cfg", {});
  place.link("game/cablora.cfg", "../saved/cablora.cfg");
  support::TempFolder run;
  support::writeScript(run.host("script.txt"), kSolveFirst);
  ASSERT_EQ(
      support::runChild({support::gameArguments(CABLORA_EXECUTABLE, place / "game", run.host("script.txt"))}).exitCode,
      0);
  EXPECT_EQ(contentsOf(place / "saved/cablora.cfg"), settingsBytes(place.devicePath("game/A.pdb")));
}

}  // namespace
}  // namespace reliability
