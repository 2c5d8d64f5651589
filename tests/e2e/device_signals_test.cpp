// End-to-end tests of the device's process: the signals that ask a program to end close the game as
// Exit does (settings written, exit code 0), and a log that cannot be written stops the run at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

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

}  // namespace
