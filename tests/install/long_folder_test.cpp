// End-to-end tests of a program folder whose path does not fit the device's paths: the real game on
// the headless device refuses it at start-up, and never plays or writes in another folder.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using support::TempFolder;

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> linesOf(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// The program's path is the folder's device path, a backslash and "cablora": it must fit the device's
// 260 characters with the terminator.
fs::path folderWithProgramPathOf(const TempFolder& parent, size_t programPathLength) {
  const size_t nameLength = programPathLength - parent.host().size() - 1 - std::string("/cablora").size();
  return fs::path(parent.host()) / std::string(nameLength, 'f');
}

// The folder whose path has the given length, and the data home whose "cablora" folder is that long.
struct DeepFolder {
  fs::path folder, dataHome;
  DeepFolder(const TempFolder& parent, size_t programPathLength)
      : folder(folderWithProgramPathOf(parent, programPathLength)),
        dataHome(folder.string().substr(0, folder.string().size() - std::string("/cablora").size())) {}
};

// A folder too deep for the device is refused at start-up, in one line naming the limit, with the
// exit code of a folder that cannot be used, before anything is copied in or played; nothing is
// written outside it. The player's folder (reached through XDG_DATA_HOME) is refused the same way.
// The program's path must fit, and so must its settings file's ("cablora.cfg" beside it): a folder
// where only the program fits would play and forget what it played.
TEST(LongProgramFolder, AFolderTooDeepForTheDeviceIsRefusedInOneLine) {
  struct Case {
    size_t programPathLength;
    std::string passed;  // the path the refusal names, and its length
  };
  const Case cases[] = {{260, "the program's path there would be 260"},
                        {256, "the path of its settings file there would be 260"}};
  for (const Case& c : cases) {
    for (const bool isPlayersFolder : {false, true}) {
      SCOPED_TRACE(c.passed + (isPlayersFolder ? ", the player's folder" : ", --folder"));
      TempFolder parent, run;
      const fs::path pack = fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb";
      fs::copy_file(pack, fs::path(parent.host()) / "Cablora.pdb");
      const DeepFolder deep(parent, c.programPathLength);
      const fs::path& folder = deep.folder;
      fs::create_directories(isPlayersFolder ? deep.dataHome : folder);
      if (!isPlayersFolder) fs::copy_file(pack, folder / "Cablora.pdb");
      run.write("script.txt", "key RETURN\nwait 10\n");
      std::vector<std::string> arguments = {CABLORA_EXECUTABLE, "--script", run.host() + "/script.txt", "--log",
                                            run.host() + "/log.jsonl"};
      if (!isPlayersFolder) arguments.insert(arguments.end(), {"--folder", folder.string()});
      const fs::path playersFolder = deep.dataHome / "cablora";

      const support::ChildOutcome outcome =
          support::runChild({arguments, {}, {{"XDG_DATA_HOME", deep.dataHome.string()}}});

      EXPECT_EQ(outcome.exitCode, 2) << outcome.errors;
      const fs::path used = isPlayersFolder ? playersFolder : folder;
      EXPECT_EQ(outcome.errors, "cablora: the folder " + used.string() + " is too deep for the device: " + c.passed +
                                    " characters, past the device's limit of 259\n");
      EXPECT_EQ(run.read("log.jsonl").find("No data file"), std::string::npos);
      const fs::path made = isPlayersFolder ? deep.dataHome : folder;
      EXPECT_EQ(namesIn(parent.host()), (std::set<std::string>{"Cablora.pdb", made.filename().string()}));
      if (isPlayersFolder) {
        EXPECT_TRUE(fs::is_empty(playersFolder)) << "nothing is copied into a folder the device cannot use";
      } else {
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"Cablora.pdb"}));
      }
      EXPECT_EQ(contentsOf(fs::path(parent.host()) / "Cablora.pdb"), contentsOf(pack));
    }
  }
}

// One character less and the game plays there, saving its progress and its settings.
TEST(LongProgramFolder, AFolderThatJustFitsIsPlayed) {
  TempFolder parent, run;
  const fs::path folder = folderWithProgramPathOf(parent, 255);
  fs::create_directories(folder);
  fs::copy_file(fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb", folder / "C.pdb");
  run.write("script.txt", "wait 10\n");
  const support::ChildOutcome outcome = support::runChild(
      {{CABLORA_EXECUTABLE, "--folder", folder.string(), "--script", run.host() + "/script.txt"}});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(fs::exists(folder / "C.sav"));
  EXPECT_TRUE(fs::exists(folder / "cablora.cfg"));
}

// In a player's folder that the device can use, a shipped pack whose path there would pass the
// device's limit is not copied in, and the player is told which and why; the packs that fit are
// copied and played, with their progress saved.
TEST(LongProgramFolder, ShippedPacksTooLongForTheFolderAreLeftOutWithALineEach) {
  TempFolder parent, run;
  // The folder leaves 13 characters for a name: "Cablora.pdb" fits the device's 259, the other packs'
  // 13-character names pass them by one.
  const size_t folderLength = 259 - 13;
  const DeepFolder deep(parent, folderLength + std::string("/cablora").size());
  fs::create_directories(deep.dataHome);
  run.write("script.txt", "wait 10\n");
  const support::ChildOutcome outcome = support::runChild(
      {{CABLORA_EXECUTABLE, "--script", run.host() + "/script.txt"}, {}, {{"XDG_DATA_HOME", deep.dataHome.string()}}});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  const fs::path playersFolder = deep.dataHome / "cablora";
  std::set<std::string> said;
  for (const char* pack : {"Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb"})
    said.insert(std::string("cablora: ") + pack + " is not copied into " + playersFolder.string() +
                ": its path there would be 260 characters, past the device's limit of 259");
  EXPECT_EQ(linesOf(outcome.errors), said) << outcome.errors;
  EXPECT_EQ(namesIn(playersFolder),
            (std::set<std::string>{"Cablora.pdb", "Cablora.sav", "cablora.cfg", "more-puzzles.html"}));
}

}  // namespace
