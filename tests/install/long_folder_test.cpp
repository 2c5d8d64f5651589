// End-to-end tests of a program folder whose path does not fit the device's paths: the real game on
// the headless device refuses it at start-up, and never plays or writes in another folder.
#include <filesystem>
#include <fstream>
#include <set>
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

// The program's path is the folder's device path, a backslash and "cablora": it must fit the device's
// 260 characters with the terminator.
fs::path folderWithProgramPathOf(const TempFolder& parent, size_t programPathLength) {
  const size_t nameLength = programPathLength - parent.host().size() - 1 - std::string("/cablora").size();
  return fs::path(parent.host()) / std::string(nameLength, 'f');
}

// A folder too deep for the device is refused at start-up, in one line naming the limit, with the
// exit code of a folder that cannot be used, before anything is copied in or played; nothing is
// written outside it. The player's folder (reached through XDG_DATA_HOME) is refused the same way.
TEST(LongProgramFolder, AFolderTooDeepForTheDeviceIsRefusedInOneLine) {
  for (const bool isPlayersFolder : {false, true}) {
    SCOPED_TRACE(isPlayersFolder ? "the player's folder" : "--folder");
    TempFolder parent, run;
    const fs::path pack = fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb";
    fs::copy_file(pack, fs::path(parent.host()) / "Cablora.pdb");
    // The player's folder is "<XDG_DATA_HOME>/cablora": its data home is chosen so the folder's path
    // is the same length as the given folder's.
    const fs::path folder = folderWithProgramPathOf(parent, 260);
    const fs::path dataHome = fs::path(folder.string().substr(0, folder.string().size() - 8));
    fs::create_directories(isPlayersFolder ? dataHome : folder);
    if (!isPlayersFolder) fs::copy_file(pack, folder / "Cablora.pdb");
    run.write("script.txt", "key RETURN\nwait 10\n");
    std::vector<std::string> arguments = {CABLORA_EXECUTABLE, "--script", run.host() + "/script.txt", "--log",
                                          run.host() + "/log.jsonl"};
    if (!isPlayersFolder) arguments.insert(arguments.end(), {"--folder", folder.string()});
    const fs::path playersFolder = dataHome / "cablora";

    const support::ChildOutcome outcome =
        support::runChild({arguments, {}, {{"XDG_DATA_HOME", dataHome.string()}}});

    EXPECT_EQ(outcome.exitCode, 2) << outcome.errors;
    const fs::path used = isPlayersFolder ? playersFolder : folder;
    EXPECT_EQ(outcome.errors, "cablora: the folder " + used.string() +
                                  " is too deep for the device: the program's path there would be 260 characters, "
                                  "past the device's limit of 259\n");
    EXPECT_EQ(run.read("log.jsonl").find("No data file"), std::string::npos);
    const fs::path made = isPlayersFolder ? dataHome : folder;
    EXPECT_EQ(namesIn(parent.host()), (std::set<std::string>{"Cablora.pdb", made.filename().string()}));
    if (isPlayersFolder) EXPECT_TRUE(fs::is_empty(playersFolder)) << "nothing is copied into a folder the device cannot use";
    else EXPECT_EQ(namesIn(folder), (std::set<std::string>{"Cablora.pdb"}));
    EXPECT_EQ(contentsOf(fs::path(parent.host()) / "Cablora.pdb"), contentsOf(pack));
  }
}

// One character less and the game plays there, saving its progress.
TEST(LongProgramFolder, AFolderThatJustFitsIsPlayed) {
  TempFolder parent, run;
  const fs::path folder = folderWithProgramPathOf(parent, 259);
  fs::create_directories(folder);
  fs::copy_file(fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb", folder / "C.pdb");
  run.write("script.txt", "wait 10\n");
  const support::ChildOutcome outcome = support::runChild(
      {{CABLORA_EXECUTABLE, "--folder", folder.string(), "--script", run.host() + "/script.txt"}});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(fs::exists(folder / "C.sav"));
}

}  // namespace
