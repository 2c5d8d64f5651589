// Kills the game at random moments while it starts and solves puzzles over and over, and checks that
// its progress and settings files are always whole: exactly as one of its writes left them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "e2e/game_device.h"
#include "reliability/saved_files.h"
#include "support/child_process.h"
#include "support/game_screen.h"

namespace reliability {
namespace {

using e2e::GameDevice;
using support::ChildProcess;
using support::writeScript;

support::ChildRun gameRun(const GameDevice& device, const std::filesystem::path& script) {
  return {support::gameArguments(CABLORA_EXECUTABLE, device.folder(), script)};
}

constexpr int kPuzzles = 10;
constexpr int kKills = 200;

// One run: switch to a data file, perhaps go back to its first puzzle, then solve and move on again
// and again. Every start and every solve rewrites that file's progress; the end writes the settings.
std::vector<std::string> runScript(std::mt19937& random) {
  std::vector<std::string> script = {random() % 2 ? "choose Game/Game file/A" : "choose Game/Game file/B"};
  if (random() % 3 == 0) script.push_back("choose Puzzle/Puzzle 1");
  for (int round = 0; round < 4; ++round) script.insert(script.end(), {support::tapOn(3, 3), "key RETURN"});
  return script;
}

unsigned seedForThisRun() {
  if (const char* given = std::getenv("CABLORA_KILL_SEED")) return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
  return std::random_device{}();
}

TEST(KillTest, ProgressAndSettingsFilesAreNeverTornByAKill) {
  const unsigned seed = seedForThisRun();
  std::printf("kill test seed %u (CABLORA_KILL_SEED=%u repeats it)\n", seed, seed);
  std::mt19937 random(seed);
  GameDevice device;
  device.writeDataFile("A.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
  device.writeDataFile("B.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
  const auto script = device.folder() / "script.txt";
  SavedFilesWatch watch(device, {"A", "B"}, kPuzzles);

  // One whole run shows how long a run lasts, so that the kills spread over all of one.
  writeScript(script, runScript(random));
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess whole(gameRun(device, script));
  ASSERT_EQ(whole.wait(), 0) << whole.errors();
  const auto runLength = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  ASSERT_TRUE(watch.check()) << watch.failure();

  int killedWhileRunning = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    writeScript(script, runScript(random));
    ChildProcess game(gameRun(device, script));
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (runLength.count() * 5 / 4 + 1)));
    killedWhileRunning += game.killIfRunning() ? 1 : 0;
    ASSERT_TRUE(watch.check()) << "after kill " << kill << " (seed " << seed << "): " << watch.failure();
  }
  std::printf("%d of %d kills landed while the game ran (a whole run: %lld us)\n", killedWhileRunning, kKills,
              static_cast<long long>(runLength.count()));

  // A run to its end that rewrites every file removes what the kills left behind.
  writeScript(script, {"choose Game/Game file/A", "choose Game/Game file/B"});
  ChildProcess last(gameRun(device, script));
  ASSERT_EQ(last.wait(), 0) << last.errors();
  ASSERT_TRUE(watch.check()) << watch.failure();
  EXPECT_EQ(leftoverNames(device.folder()), "");
}

}  // namespace
}  // namespace reliability
