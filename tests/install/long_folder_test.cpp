// End-to-end test of a program folder whose path does not fit the program's path buffer: the real game
// on the headless device must find no data file there, and must not play or write in another folder.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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

TEST(LongProgramFolder, APathBeyondTheBufferFindsNoDataFileAndLeavesTheParentAlone) {
  TempFolder parent, run;
  // The folder's own path is 260 characters, one more than the buffer holds before its terminator, so
  // a path cut to fit would end inside the folder's name and lead to the parent.
  const fs::path folder = fs::path(parent.host()) / std::string(260 - parent.host().size() - 1, 'f');
  ASSERT_EQ(folder.string().size(), 260u);
  fs::create_directory(folder);
  const fs::path pack = fs::path(CABLORA_SOURCE_DIR) / "data" / "Cablora.pdb";
  fs::copy_file(pack, fs::path(parent.host()) / "Cablora.pdb");
  fs::copy_file(pack, folder / "Cablora.pdb");
  run.write("script.txt", "key RETURN\nwait 10\n");

  const support::ChildOutcome outcome = support::runChild(
      {{CABLORA_EXECUTABLE, "--folder", folder.string(), "--script", run.host() + "/script.txt", "--log",
        run.host() + "/log.jsonl"}});

  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  const std::string log = run.read("log.jsonl");
  EXPECT_NE(log.find("\"text\":\"No data file!\\nPlease reinstall the game!\""), std::string::npos) << log;
  EXPECT_EQ(namesIn(parent.host()), (std::set<std::string>{"Cablora.pdb", folder.filename().string()}));
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"Cablora.pdb"}));
  EXPECT_EQ(contentsOf(fs::path(parent.host()) / "Cablora.pdb"), contentsOf(pack));
}

}  // namespace
