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
#include "e2e/game_process.h"

namespace {

using e2e::GameProcess;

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
  std::vector<std::unique_ptr<GameProcess>> copies;
  for (int i = 0; i < kCopies; ++i) {
    const std::string name = std::to_string(i);
    copies.push_back(std::make_unique<GameProcess>(device.folder(), device.folder() / ("script" + name + ".pipe"),
                                                   device.folder() / ("log" + name + ".jsonl")));
    ASSERT_TRUE(copies.back()->isStarted());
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
    const std::string log = readText(device.folder() / ("log" + std::to_string(i) + ".jsonl"));
    if (copies[i]->hasEnded()) {
      EXPECT_EQ(copies[i]->awaitExit(), 0) << copies[i]->errors();
      EXPECT_EQ(log.find(kMainWindowCreated), std::string::npos) << "copy " << i << " made a window: " << log;
    } else {
      EXPECT_NE(log.find(kMainWindowCreated), std::string::npos) << log;
      copies[i]->endScript();
      EXPECT_EQ(copies[i]->awaitExit(), 0) << copies[i]->errors();
    }
  }
}

// Once the running copy has ended, a copy started later runs: the folder is free again.
TEST(OneCopy, ACopyStartedAfterTheFirstEndedRuns) {
  e2e::GameDevice device;
  device.writeDataFile("Plain.pdb", {e2e::oneTurnPuzzle(3, 3)});
  for (const char* name : {"first", "second"}) {
    GameProcess copy(device.folder(), device.folder() / (std::string(name) + ".pipe"), device.folder() / (std::string(name) + ".jsonl"));
    copy.send("shot " + std::string(name) + ".png");
    ASSERT_TRUE(GameProcess::awaitFile(device.folder() / (std::string(name) + ".png"))) << copy.errors();
    copy.endScript();
    EXPECT_EQ(copy.awaitExit(), 0);
  }
}

// Two copies started together on a player's folder that does not exist yet both seed it: each pack
// must appear whole (never cut by the other copy), neither copy fails, and one runs while the other
// finds it and ends. The running one waits on its script, so the pair is truly side by side.
TEST(OneCopy, PairsStartedOnAFreshPlayersFolderSeedItWholeAndLeaveOneRunning) {
  const std::filesystem::path shipped = CABLORA_SOURCE_DATA;
  const char* savedDataHome = std::getenv("XDG_DATA_HOME");
  const std::string saved = savedDataHome ? savedDataHome : "";
  for (int pair = 0; pair < 20; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    e2e::GameDevice outside;
    setenv("XDG_DATA_HOME", outside.folder().c_str(), 1);
    std::vector<std::unique_ptr<GameProcess>> copies;
    for (const char* name : {"a", "b"})
      copies.push_back(std::make_unique<GameProcess>("", outside.folder() / (std::string(name) + ".pipe"),
                                                     outside.folder() / (std::string(name) + ".jsonl")));
    for (int step = 0; step < 9000 && !copies[0]->hasEnded() && !copies[1]->hasEnded(); ++step)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int ended = copies[0]->hasEnded() ? 0 : 1;
    ASSERT_TRUE(copies[ended]->hasEnded()) << "neither copy ended by itself";
    EXPECT_EQ(copies[ended]->awaitExit(), 0) << copies[ended]->errors();
    EXPECT_FALSE(copies[1 - ended]->hasEnded()) << copies[1 - ended]->errors();
    EXPECT_NE(readText(outside.folder() / (ended == 0 ? "b.jsonl" : "a.jsonl")).find(kMainWindowCreated), std::string::npos);
    copies[1 - ended]->endScript();
    EXPECT_EQ(copies[1 - ended]->awaitExit(), 0) << copies[1 - ended]->errors();
    for (const char* pack : {"Cablora.pdb", "Cablora01.PDB", "Cablora02.pdb", "Cablora03.pdb", "more-puzzles.html"})
      EXPECT_EQ(readText(outside.folder() / "cablora" / pack), readText(shipped / pack)) << pack;
  }
  if (savedDataHome) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
