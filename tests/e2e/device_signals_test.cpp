// End-to-end tests of the device's process: the signals that ask a program to end close the game as
// Exit does (settings written, exit code 0), and a log that cannot be written stops the run at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_device.h"
#include "support/child_process.h"

namespace {


struct SignalCase {
  int number;
  const char* name;
};

TEST(DeviceSignals, EachQuitSignalClosesTheGameAsExitDoes) {
  for (SignalCase signal : {SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"}, SignalCase{SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(signal.name);
    e2e::GameDevice device;
    // A data file of its own: no tutorial page opens over the board.
    device.writeDataFile("Plain.pdb", {e2e::oneTurnPuzzle(3, 3)});
    support::ScriptPipe script(device.folder() / "script.pipe");
    support::ChildProcess game({support::gameArguments(CABLORA_EXECUTABLE, device.folder(), script.path(),
                                                       device.folder() / "log.jsonl")});
    ASSERT_TRUE(game.started());
    // Once the shot is written the game has handled it and waits for the next line.
    script.send("shot ready.png");
    ASSERT_TRUE(support::awaitFile(device.folder() / "ready.png")) << game.errors();
    ASSERT_FALSE(device.exists("cablora.cfg"));
    ASSERT_EQ(kill(game.pid(), signal.number), 0);
    EXPECT_EQ(game.awaitExit(), 0) << game.errors();
    const std::vector<std::string> signals = device.events("signal");
    ASSERT_EQ(signals.size(), 1u) << device.log();
    EXPECT_TRUE(e2e::hasField(signals[0], "signal", signal.name)) << signals[0];
    EXPECT_NE(device.log().find("\"window destroyed\""), std::string::npos) << device.log();
    EXPECT_NE(device.log().find("{\"event\":\"exit\",\"code\":0}"), std::string::npos) << device.log();
    // The settings file remembers the data file in use, as after Exit.
    EXPECT_TRUE(device.exists("cablora.cfg"));
  }
}

TEST(DeviceLog, ALogThatCannotBeWrittenEndsTheRunWithBadOptions) {
  for (const char* path : {"/proc/version", "/nonexistent-folder/log.jsonl"}) {
    SCOPED_TRACE(path);
    const support::ChildOutcome run = support::runChild({{CABLORA_EXECUTABLE, "--headless", "--log", path}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(std::string("cannot write the log ") + path), std::string::npos) << run.errors;
  }
}

// A log that fails while the game runs (a file-size limit that the saved files stay under and the
// log outgrows, as a disk that fills up): its earlier lines stay whole, the device says so once on
// its error stream, and a run that would have ended with 0 ends with 2.
TEST(DeviceLog, ALogThatFailsMidRunKeepsItsLinesSaysSoOnceAndEndsWith2) {
  constexpr long kLimit = 2048;  // the progress file is 40 bytes, the settings file under 200
  e2e::GameDevice device;
  device.writeDataFile("Plain.pdb", std::vector<e2e::TestPuzzle>(10, e2e::oneTurnPuzzle(3, 3)));
  std::vector<std::string> script;
  for (int round = 0; round < 9; ++round) script.insert(script.end(), {support::tapOn(3, 3), "key RETURN"});
  support::writeScript(device.folder() / "script.txt", script);
  const std::filesystem::path log = device.folder() / "log.jsonl";
  support::ChildProcess game({.arguments = support::gameArguments(CABLORA_EXECUTABLE, device.folder(),
                                                                  device.folder() / "script.txt", log),
                              .fileSizeLimit = kLimit});
  EXPECT_EQ(game.wait(), 2) << game.errors();
  const std::string said = game.errors();
  EXPECT_EQ(said, "cablora: cannot write the log " + log.string() + ": File too large\n");
  // Every line before the limit is whole; only the one that met it may be cut.
  const std::string text = device.log();
  EXPECT_LE(text.size(), static_cast<size_t>(kLimit));
  const std::string whole = text.substr(0, text.rfind('\n') + 1);
  EXPECT_GT(whole.size(), static_cast<size_t>(kLimit) / 2) << text;
  std::istringstream lines(whole);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(line.starts_with("{\"event\":\"") && line.ends_with("}")) << line;
  // The game played on: its progress file shows all nine puzzles solved.
  const std::vector<uint8_t> progress = device.readFile("Plain.sav");
  ASSERT_EQ(progress.size(), 40u);
  for (uint32_t puzzle = 0; puzzle < 9; ++puzzle) EXPECT_TRUE(e2e::isSolvedIn(progress, puzzle)) << puzzle;
}

}  // namespace
