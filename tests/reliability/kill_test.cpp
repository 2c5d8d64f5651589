// Kills the game at random moments while it starts and solves puzzles over and over, and checks that
// its progress and settings files are always whole: exactly as one of this run's writes left them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "e2e/game_device.h"
#include "reliability/saved_files.h"
#include "support/child_process.h"
#include "support/game_screen.h"
#include "support/test_seed.h"

namespace reliability {
namespace {

using e2e::GameDevice;
using support::ChildProcess;
using support::writeScript;

constexpr int kPuzzles = 10;
constexpr int kKills = 200;
constexpr int kRounds = 4;

// A progress file as these runs leave it: the puzzle to resume, and the first `solvedCount` puzzles
// solved (the runs solve puzzles one after another from where they start, never beyond the next).
struct Progress {
  uint32_t savedIndex = 0;
  uint32_t solvedCount = 0;
};

std::vector<uint8_t> progressBytes(Progress progress) {
  std::vector<uint8_t> bytes = {0, 1, 0, 0};
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(progress.savedIndex >> (8 * i)));
  bytes.resize(40, 0);
  for (uint32_t i = 0; i < progress.solvedCount; ++i) bytes[8 + i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
  return bytes;
}

// One run: switch to a data file, perhaps go back to its first puzzle, then solve and move on again
// and again. Every start and every solve rewrites that file's progress; the end writes the settings.
struct RunPlan {
  std::string file;  // "A" or "B"
  bool restartsAtFirst = false;
  std::vector<std::string> script;
};

RunPlan planRun(const std::string& file, bool restartsAtFirst) {
  RunPlan plan{file, restartsAtFirst, {"choose Game/Game file/" + file}};
  if (restartsAtFirst) plan.script.push_back("choose Puzzle/Puzzle 1");
  for (int round = 0; round < kRounds; ++round) plan.script.insert(plan.script.end(), {support::tapOn(3, 3), "key RETURN"});
  return plan;
}

RunPlan randomRun(std::mt19937& random) {
  const std::string file = random() % 2 ? "A" : "B";
  return planRun(file, random() % 3 == 0);
}

// Every state the run's writes of its file's progress pass through, in order, from the file as the
// run finds it: choosing the file restarts its saved puzzle, each solve marks the puzzle, and each
// "Yes" starts the next one; after the last puzzle the board stays solved and nothing more is written.
std::vector<Progress> statesOfRun(Progress start, const RunPlan& plan) {
  std::vector<Progress> states = {start};
  uint32_t current = start.savedIndex, solved = start.solvedCount;
  if (plan.restartsAtFirst) states.push_back({current = 0, solved});
  for (int round = 0; round < kRounds; ++round) {
    solved = std::max(solved, current + 1);
    states.push_back({current, solved});
    if (current + 1 == kPuzzles) break;
    states.push_back({++current, solved});
  }
  return states;
}

// What the folder held before a run, and what the run may leave.
class RunExpectation {
 public:
  RunExpectation(const GameDevice& device, const SavedFilesWatch& watch, const RunPlan& plan)
      : device_(device), plan_(plan), other_(plan.file == "A" ? "B" : "A"), settingsBefore_(read("cablora.cfg")),
        otherBefore_(read(other_ + ".sav")), settingsAfter_(watch.settingsNaming(plan.file)) {
    const std::optional<std::vector<uint8_t>> own = read(plan.file + ".sav");
    ownBefore_ = own;
    for (Progress state : statesOfRun(own ? progressOf(*own) : Progress{}, plan)) ownStates_.push_back(progressBytes(state));
  }

  // After a kill: the run's file is as it was or as one of its writes left it, the other file and the
  // settings as they were (the other file may have been made fresh when the game started on it), or
  // the settings naming the run's file.
  std::string failureAfterKill() const {
    const std::optional<std::vector<uint8_t>> own = read(plan_.file + ".sav"), other = read(other_ + ".sav");
    const std::optional<std::vector<uint8_t>> settings = read("cablora.cfg");
    const bool ownIsAState = own ? std::ranges::find(ownStates_, *own) != ownStates_.end() : !ownBefore_;
    if (!ownIsAState) return plan_.file + ".sav is in no state this run's saves pass through";
    const bool otherMadeFresh = !otherBefore_ && other == progressBytes({});
    if (other != otherBefore_ && !otherMadeFresh) return other_ + ".sav, which this run does not play, changed";
    if (settings != settingsBefore_ && settings != settingsAfter_) return "the settings file is neither as before nor after";
    return "";
  }

  // After a run that ended by itself: the run's file in its last state, the settings naming it.
  std::string failureAfterEnd() const {
    if (read(plan_.file + ".sav") != ownStates_.back()) return plan_.file + ".sav did not advance to the run's last state";
    if (read("cablora.cfg") != settingsAfter_) return "the settings file does not name " + plan_.file;
    return failureAfterKill();
  }

 private:
  std::optional<std::vector<uint8_t>> read(const std::string& name) const {
    return device_.exists(name) ? std::optional(device_.readFile(name)) : std::nullopt;
  }
  static Progress progressOf(const std::vector<uint8_t>& bytes) {
    Progress progress{support::savedIndexOf(bytes), 0};
    while (progress.solvedCount < kPuzzles && support::isSolvedIn(bytes, progress.solvedCount)) ++progress.solvedCount;
    return progress;
  }

  const GameDevice& device_;
  RunPlan plan_;
  std::string other_;
  std::optional<std::vector<uint8_t>> settingsBefore_, otherBefore_, ownBefore_;
  std::vector<uint8_t> settingsAfter_;
  std::vector<std::vector<uint8_t>> ownStates_;
};

support::ChildRun gameRun(const GameDevice& device, const std::filesystem::path& script, const std::filesystem::path& log = {}) {
  return {support::gameArguments(CABLORA_EXECUTABLE, device.folder(), script, log)};
}

// The kills fall at random moments of the wall clock, spread over the length of one whole run. Kill
// points in the game's own progress (a kill at its nth write) would need a hook in the program's
// file layer that only this test uses; the wall clock needs none, and every check below asks only
// which states the files are in, never when: the machine's load changes where the kills land, not
// the verdict. The seed replays the runs and the moments, though not the load.
TEST(KillTest, ProgressAndSettingsFilesAreNeverTornByAKill) {
  const unsigned seed = support::testSeed();
  std::mt19937 random(seed);
  GameDevice device;
  device.writeDataFile("A.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
  device.writeDataFile("B.pdb", std::vector<e2e::TestPuzzle>(kPuzzles, e2e::oneTurnPuzzle(3, 3)));
  const auto script = device.folder() / "script.txt";
  SavedFilesWatch watch(device, {"A", "B"}, kPuzzles);

  // One whole run shows how long a run lasts, so that the kills spread over all of one.
  const RunPlan first = randomRun(random);
  RunExpectation firstExpected(device, watch, first);
  writeScript(script, first.script);
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess whole(gameRun(device, script));
  ASSERT_EQ(whole.wait(), 0) << whole.errors();
  const auto runLength = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  ASSERT_TRUE(watch.check()) << watch.failure();
  ASSERT_EQ(firstExpected.failureAfterEnd(), "");

  int killedWhileRunning = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " (seed " + std::to_string(seed) + ")");
    const RunPlan plan = randomRun(random);
    RunExpectation expected(device, watch, plan);
    writeScript(script, plan.script);
    ChildProcess game(gameRun(device, script));
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (runLength.count() * 5 / 4 + 1)));
    if (game.killIfRunning()) {
      ++killedWhileRunning;
      ASSERT_EQ(expected.failureAfterKill(), "");
    } else {
      // A run that ended before its kill must have played to its end.
      ASSERT_EQ(game.wait(), 0) << game.errors();
      ASSERT_EQ(expected.failureAfterEnd(), "");
    }
    ASSERT_TRUE(watch.check()) << watch.failure();
  }
  std::printf("%d of %d kills landed while the game ran (a whole run: %lld us)\n", killedWhileRunning, kKills,
              static_cast<long long>(runLength.count()));

  // A run to its end that rewrites every file removes what the kills left behind, and still plays:
  // it solves a puzzle.
  RunPlan last = planRun("B", false);
  last.script.insert(last.script.begin(), "choose Game/Game file/A");
  RunExpectation lastExpected(device, watch, last);
  writeScript(script, last.script);
  ChildProcess lastRun(gameRun(device, script, device.folder() / "last.jsonl"));
  ASSERT_EQ(lastRun.wait(), 0) << lastRun.errors();
  EXPECT_EQ(lastExpected.failureAfterEnd(), "");
  const std::vector<uint8_t> lastLog = device.readFile("last.jsonl");
  const std::string log(lastLog.begin(), lastLog.end());
  EXPECT_TRUE(log.find(e2e::moveOnText) != std::string::npos || log.find(e2e::finalPuzzleText) != std::string::npos)
      << "the last run solved nothing: " << log;
  ASSERT_TRUE(watch.check()) << watch.failure();
  EXPECT_EQ(leftoverNames(device.folder()), "");
}

}  // namespace
}  // namespace reliability
