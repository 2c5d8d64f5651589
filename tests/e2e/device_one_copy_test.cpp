// End-to-end test of one copy per program folder with real processes: many copies started together on
// one folder leave exactly one running; every other one finds it, asks it to the front and ends.
#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
