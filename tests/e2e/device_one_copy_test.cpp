// End-to-end test of one copy per program folder with real processes: many copies started together on
// one folder leave exactly one running; every other one finds it, asks it to the front and ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/game_device.h"
#include "support/child_process.h"

namespace {

using support::ChildProcess;
using support::ScriptPipe;

// The game on the device's folder, its script a pipe and its log a file of their own named `name`.
support::ChildRun copyRun(const e2e::GameDevice& device, const std::string& name) {
  return {support::gameArguments(CABLORA_EXECUTABLE, device.folder(), device.folder() / (name + ".pipe"),
                                 device.folder() / (name + ".jsonl"))};
}

constexpr int kCopies = 12;
constexpr const char* kMainWindowCreated = "\"event\":\"window created\",\"class\":\"{5A7C2E90-3B41-4F6D-8E12-9C0B7D4A6F35}\"";

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OneCopy, CopiesStartedTogetherLeaveExactlyOneRunning) {
  e2e::GameDevice device;
  device.writeDataFile("Plain.pdb", {e2e::oneTurnPuzzle(3, 3)});
  std::vector<std::unique_ptr<ScriptPipe>> scripts;
  std::vector<std::unique_ptr<ChildProcess>> copies;
  for (int i = 0; i < kCopies; ++i) {
    const std::string name = std::to_string(i);
    scripts.push_back(std::make_unique<ScriptPipe>(device.folder() / (name + ".pipe")));
    copies.push_back(std::make_unique<ChildProcess>(copyRun(device, name)));
    ASSERT_TRUE(copies.back()->started());
  }
  // The copies that find another end by themselves; the one that runs waits for its script. Wait
  // (bounded, generously: a loser may wait up to 20 s for the winner's first window, and twelve
  // starts on a loaded two-core machine are slow) until all but one have ended.
  auto endedCount = [&] {
    int ended = 0;
    for (auto& copy : copies) ended += copy->hasEnded() ? 1 : 0;
    return ended;
  };
  for (int step = 0; step < 9000 && endedCount() < kCopies - 1; ++step)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(endedCount(), kCopies - 1) << "copies running on one folder: " << kCopies - endedCount();

  for (int i = 0; i < kCopies; ++i) {
    const std::string log = readText(device.folder() / (std::to_string(i) + ".jsonl"));
    if (copies[i]->hasEnded()) {
      EXPECT_EQ(copies[i]->awaitExit(), 0) << copies[i]->errors();
      EXPECT_EQ(log.find(kMainWindowCreated), std::string::npos) << "copy " << i << " made a window: " << log;
    } else {
      EXPECT_NE(log.find(kMainWindowCreated), std::string::npos) << log;
      scripts[i]->end();
      EXPECT_EQ(copies[i]->awaitExit(), 0) << copies[i]->errors();
    }
  }
}

// Once the running copy has ended, a copy started later runs: the folder is free again.
TEST(OneCopy, ACopyStartedAfterTheFirstEndedRuns) {
  e2e::GameDevice device;
  device.writeDataFile("Plain.pdb", {e2e::oneTurnPuzzle(3, 3)});
  for (const char* name : {"first", "second"}) {
    ScriptPipe script(device.folder() / (std::string(name) + ".pipe"));
    ChildProcess copy(copyRun(device, name));
    script.send("shot " + std::string(name) + ".png");
    ASSERT_TRUE(support::awaitFile(device.folder() / (std::string(name) + ".png"))) << copy.errors();
    script.end();
    EXPECT_EQ(copy.awaitExit(), 0);
  }
}

// Two copies started together on a player's folder that does not exist yet both seed it: each pack
// must appear whole (never cut by the other copy), neither copy fails, and one runs while the other
// finds it and ends. The running one waits on its script, so the pair is truly side by side.
TEST(OneCopy, PairsStartedOnAFreshPlayersFolderSeedItWholeAndLeaveOneRunning) {
  const std::filesystem::path shipped = CABLORA_SOURCE_DATA;
  for (int pair = 0; pair < 20; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    e2e::GameDevice outside;
    std::vector<std::unique_ptr<ScriptPipe>> scripts;
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (const std::string name : {"a", "b"}) {
      scripts.push_back(std::make_unique<ScriptPipe>(outside.folder() / (name + ".pipe")));
      std::vector<std::string> arguments = {CABLORA_EXECUTABLE, "--script", scripts.back()->path().string(), "--log",
                                            (outside.folder() / (name + ".jsonl")).string()};
      copies.push_back(std::make_unique<ChildProcess>(
          support::ChildRun{arguments, {}, {{"XDG_DATA_HOME", outside.folder().string()}}}));
    }
    for (int step = 0; step < 9000 && !copies[0]->hasEnded() && !copies[1]->hasEnded(); ++step)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int ended = copies[0]->hasEnded() ? 0 : 1;
    const int plays = 1 - ended;
    ASSERT_TRUE(copies[ended]->hasEnded()) << "neither copy ended by itself";
    EXPECT_EQ(copies[ended]->awaitExit(), 0) << copies[ended]->errors();
    EXPECT_FALSE(copies[plays]->hasEnded()) << copies[plays]->errors();
    EXPECT_NE(readText(outside.folder() / (plays == 0 ? "a.jsonl" : "b.jsonl")).find(kMainWindowCreated), std::string::npos);
    scripts[plays]->end();
    EXPECT_EQ(copies[plays]->awaitExit(), 0) << copies[plays]->errors();
    for (const char* pack : {"Cablora.pdb", "Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb", "more-puzzles.html"})
      EXPECT_EQ(readText(outside.folder() / "cablora" / pack), readText(shipped / pack)) << pack;
  }
}

}  // namespace
