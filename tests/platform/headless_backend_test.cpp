// Tests of the headless backend: scripted input, the virtual clock with waits and sleeps, the presented
// screen and its PNG screenshots, and how a broken or finished script ends the run.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "support/temp_folder.h"

namespace {

using device::DeviceKey;
using device::HeadlessBackend;
using device::InputEvent;
using device::Surface;
using support::TempFolder;
using Kind = InputEvent::Kind;

// A headless backend on a small screen, driven by a script written into a temporary folder; failures
// and the commands handed on are collected instead of ending the test or reaching a window system.
class HeadlessRun {
 public:
  explicit HeadlessRun(const std::string& script, int width = 8, int height = 6) {
    folder_.write("script.txt", script);
    std::string error;
    auto file = device::ScriptFile::open(scriptPath(), error);
    EXPECT_TRUE(file) << error;
    backend_ = std::make_unique<HeadlessBackend>(
        width, height, std::move(file), [this](const std::string& message) { failures.push_back(message); },
        [this](const std::string& line, int lineNumber) {
          commands.push_back(std::to_string(lineNumber) + ": " + line);
          if (duringCommand) duringCommand();
        });
  }

  HeadlessBackend& backend() { return *backend_; }
  const TempFolder& folder() const { return folder_; }
  std::string scriptPath() const { return folder_.host() + "/script.txt"; }

  // The next event, with the test failing if the wait times out instead.
  InputEvent next(int timeoutMs = -1) {
    InputEvent event;
    EXPECT_TRUE(backend_->waitInput(event, timeoutMs)) << "no input within " << timeoutMs << " ms";
    return event;
  }

  std::vector<std::string> failures;
  std::vector<std::string> commands;  // "line: command"
  std::function<void()> duringCommand;  // what a command does before it returns (a modal loop, say)

 private:
  TempFolder folder_;
  std::unique_ptr<HeadlessBackend> backend_;
};

Surface patternedSurface(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) surface.at(x, y) = static_cast<device::Pixel>((x * 31) << 16 | (y * 40) << 8 | (x + y));
  }
  return surface;
}

Surface decodePng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (data == nullptr) return Surface();
  Surface surface(width, height);
  for (size_t i = 0; i < surface.pixels.size(); ++i) {
    surface.pixels[i] = static_cast<device::Pixel>(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]);
  }
  stbi_image_free(data);
  return surface;
}

TEST(HeadlessInput, TapsKeysAndCommandsArriveInScriptOrder) {
  HeadlessRun run("# a comment\n\ntap 3 4\nkey F1\nchoose Game/About\r\nkey q\n");
  struct Expected {
    Kind kind;
    int x, y;
    DeviceKey key;
  };
  const Expected expected[] = {
      {Kind::StylusDown, 3, 4, DeviceKey::None}, {Kind::StylusUp, 3, 4, DeviceKey::None},
      {Kind::KeyDown, 0, 0, DeviceKey::SoftLeft}, {Kind::KeyUp, 0, 0, DeviceKey::SoftLeft},
  };
  for (const Expected& e : expected) {
    InputEvent event = run.next();
    EXPECT_EQ(event.kind, e.kind);
    EXPECT_EQ(event.x, e.x);
    EXPECT_EQ(event.y, e.y);
    EXPECT_EQ(event.key, e.key);
  }
  EXPECT_TRUE(run.commands.empty());
  InputEvent none;
  EXPECT_FALSE(run.backend().waitInput(none, -1)) << "a command is handed on, not input";
  EXPECT_EQ(run.commands, std::vector<std::string>{"5: choose Game/About"});
  EXPECT_EQ(run.next().key, static_cast<DeviceKey>('Q'));
  EXPECT_EQ(run.next().kind, Kind::KeyUp);
  EXPECT_EQ(run.next().kind, Kind::Quit);
  EXPECT_EQ(run.backend().nowMs(), 0u) << "input alone takes no device time";
  EXPECT_TRUE(run.failures.empty());
}

// A command may run a modal loop that waits on the backend again: the inner waits go on with the
// script's next lines, and the wait that handed the command on ends without input when it returns.
TEST(HeadlessInput, ACommandMayWaitOnTheBackendAgain) {
  HeadlessRun run("choose Game/About\nkey RETURN\nwait 100\nkey ESCAPE\n");
  std::vector<Kind> inner;
  run.duringCommand = [&run, &inner] {
    InputEvent event;
    while (run.backend().waitInput(event, 40)) inner.push_back(event.kind);
  };
  InputEvent event;
  EXPECT_FALSE(run.backend().waitInput(event, -1));
  EXPECT_EQ(inner, (std::vector<Kind>{Kind::KeyDown, Kind::KeyUp}));
  EXPECT_EQ(run.backend().nowMs(), 40u) << "the inner loop's wait timed out inside the scripted wait";
  EXPECT_EQ(run.next().key, DeviceKey::Escape);
  EXPECT_EQ(run.backend().nowMs(), 100u);
  EXPECT_EQ(run.commands, std::vector<std::string>{"1: choose Game/About"});
}

TEST(HeadlessInput, WithoutAScriptTheDeviceIsSwitchedOffAtOnceButALookFindsNothing) {
  HeadlessBackend backend(8, 6, nullptr, nullptr);
  InputEvent event;
  EXPECT_FALSE(backend.waitInput(event, 0));
  ASSERT_TRUE(backend.waitInput(event, 100));
  EXPECT_EQ(event.kind, Kind::Quit);
  EXPECT_EQ(backend.nowMs(), 0u);
}

TEST(HeadlessInput, ALookTakesTheNextLinesInput) {
  HeadlessRun run("key DOWN\n");
  EXPECT_EQ(run.next(0).kind, Kind::KeyDown);
}

TEST(HeadlessClock, SleepAdvancesAtOnce) {
  HeadlessBackend backend(8, 6, nullptr, nullptr);
  backend.sleepMs(20);
  backend.sleepMs(3690);
  EXPECT_EQ(backend.nowMs(), 3710u);
}

// The window system waits with the time to its next timer; within a scripted wait each such wait
// times out after exactly its timeout, so timers fire in order, and the script goes on at the wait's end.
TEST(HeadlessClock, AScriptedWaitIsSplitAcrossShorterTimeouts) {
  HeadlessRun run("wait 1000\nkey RETURN\n");
  InputEvent event;
  for (uint64_t expectedNow : {300u, 600u, 900u}) {
    EXPECT_FALSE(run.backend().waitInput(event, 300));
    EXPECT_EQ(run.backend().nowMs(), expectedNow);
  }
  // 100 ms remain: a 300 ms timeout outlasts the wait, so the next line's input comes at 1000 ms.
  EXPECT_EQ(run.next(300).kind, Kind::KeyDown);
  EXPECT_EQ(run.backend().nowMs(), 1000u);
}

TEST(HeadlessClock, ATimerDueAtTheEndOfAWaitFiresBeforeTheNextLine) {
  HeadlessRun run("wait 5000\nkey RETURN\n");
  InputEvent event;
  EXPECT_FALSE(run.backend().waitInput(event, 5000));
  EXPECT_EQ(run.backend().nowMs(), 5000u);
  EXPECT_EQ(run.next(5000).kind, Kind::KeyDown);
  EXPECT_EQ(run.backend().nowMs(), 5000u);
}

// A timeout that outlasts one scripted wait runs on into the next: a timer due in the second wait
// fires in it, not after it.
TEST(HeadlessClock, ATimeoutSpanningTwoScriptedWaitsEndsInTheSecond) {
  HeadlessRun run("wait 4000\nwait 1100\nkey RETURN\n");
  InputEvent event;
  EXPECT_FALSE(run.backend().waitInput(event, 5000));
  EXPECT_EQ(run.backend().nowMs(), 5000u);
  EXPECT_EQ(run.next(5000).kind, Kind::KeyDown);
  EXPECT_EQ(run.backend().nowMs(), 5100u);
}

TEST(HeadlessClock, AnEndlessWaitJumpsToTheEndOfTheScriptedWait) {
  HeadlessRun run("wait 250\nwait 0\nwait 750\ntap 1 1\n");
  EXPECT_EQ(run.next(-1).kind, Kind::StylusDown);
  EXPECT_EQ(run.backend().nowMs(), 1000u);
}

TEST(HeadlessClock, SleepsDuringAScriptedWaitCountTowardsIt) {
  HeadlessRun run("wait 1000\nkey UP\n");
  InputEvent event;
  EXPECT_FALSE(run.backend().waitInput(event, 100));
  run.backend().sleepMs(850);  // an animation played by the timer's handler
  EXPECT_EQ(run.next(100).kind, Kind::KeyDown);
  EXPECT_EQ(run.backend().nowMs(), 1000u);
}

TEST(HeadlessClock, PendingInputIsDeliveredBeforeAnyTimeout) {
  HeadlessRun run("tap 0 0\nwait 100\n");
  EXPECT_EQ(run.next(0).kind, Kind::StylusDown);
  EXPECT_EQ(run.next(0).kind, Kind::StylusUp);
  InputEvent event;
  EXPECT_FALSE(run.backend().waitInput(event, 0));
  EXPECT_EQ(run.backend().nowMs(), 0u);
}

TEST(HeadlessScreen, PresentingARectangleCopiesOnlyThatRectangle) {
  HeadlessBackend backend(8, 6, nullptr, nullptr);
  Surface screen = patternedSurface(8, 6);
  const RECT rect{2, 1, 5, 3};
  backend.present(screen, &rect);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(backend.presentedScreen().at(x, y), inside ? screen.at(x, y) : 0u) << x << "," << y;
    }
  }
  const RECT beyond{-4, -4, 100, 100};
  backend.present(screen, &beyond);
  EXPECT_EQ(backend.presentedScreen().pixels, screen.pixels);
}

// The shot line is read only when the device waits after the key's input was taken, so it shows the
// screen presented at that quiet point, not the one before the key.
TEST(HeadlessScreen, AShotIsTakenWhenItsLineIsReachedAndDecodesToTheScreen) {
  HeadlessRun run("key RETURN\nshot shots/after.png\n", 7, 5);
  const std::string shotPath = run.folder().host() + "/shots/after.png";
  run.backend().present(Surface(7, 5, 0x000000FF), nullptr);
  EXPECT_EQ(run.next().kind, Kind::KeyDown);
  EXPECT_EQ(run.next().kind, Kind::KeyUp);
  EXPECT_FALSE(std::filesystem::exists(shotPath));
  Surface screen = patternedSurface(7, 5);
  run.backend().present(screen, nullptr);
  EXPECT_EQ(run.next().kind, Kind::Quit);
  Surface shot = decodePng(shotPath);
  EXPECT_EQ(shot.width, 7);
  EXPECT_EQ(shot.height, 5);
  EXPECT_EQ(shot.pixels, screen.pixels);
}

TEST(HeadlessScreen, AnAbsoluteShotPathIsUsedAsItStands) {
  TempFolder elsewhere;
  const std::string shotPath = elsewhere.host() + "/abs.png";
  HeadlessRun run("shot " + shotPath + "\n");
  run.next();
  EXPECT_EQ(decodePng(shotPath).width, 8);
}

TEST(HeadlessScript, FailuresNameTheScriptAndLineThenTheScriptEnds) {
  struct Case {
    std::string script;
    std::string mentions;
  };
  const Case cases[] = {
      {"tap 1 1\n\n# fine so far\nkey ENTER\ntap 2 2\n", ":4: unknown key 'ENTER'"},
      {"wait soon\n", ":1: wait takes"},
      {"tap 8 0\n", ":1: tap 8 0 is outside the 8x6 screen"},
      {"tap 0 6\n", ":1: tap 0 6 is outside"},
      {"shot script.txt/inside-a-file.png\n", ":1: cannot write the screenshot"},
      // A line past the bound fails, with or without its end, even as a comment.
      {"key LEFT\n" + std::string(4097, 'x'), ":2: the line is longer than 4096 bytes"},
      {"# " + std::string(5000, 'x') + "\nkey LEFT\n", ":1: the line is longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessRun run(c.script);
    InputEvent event;
    do {
      ASSERT_TRUE(run.backend().waitInput(event, -1));
    } while (event.kind != Kind::Quit);
    ASSERT_EQ(run.failures.size(), 1u);
    EXPECT_EQ(run.failures[0].rfind(run.scriptPath(), 0), 0u) << run.failures[0];
    EXPECT_NE(run.failures[0].find(c.mentions), std::string::npos) << run.failures[0];
    EXPECT_FALSE(run.backend().waitInput(event, 10) && event.kind != Kind::Quit) << "nothing after a failure";
  }
}

// A script with no line ends at all, read from a device that never ends, fails at the bound instead of
// filling the memory.
TEST(HeadlessScript, AnEndlessScriptWithoutLineEndsFailsAtTheLinesBound) {
  std::string error;
  std::unique_ptr<device::ScriptFile> file = device::ScriptFile::open("/dev/zero", error);
  ASSERT_TRUE(file) << error;
  device::ScriptLine line;
  int number = 0;
  ASSERT_EQ(file->next(line, number), device::ScriptFile::Next::Line);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(line.kind, device::ScriptLine::Kind::Error);
  EXPECT_EQ(line.error, "the line is longer than 4096 bytes");
}

TEST(HeadlessScript, AProgramThatNeverClosesAfterTheScriptFailsTheRunOnce) {
  HeadlessRun run("");
  InputEvent event;
  for (int i = 0; i < 2 * HeadlessBackend::kQuitsAfterEnd; ++i) EXPECT_FALSE(run.backend().waitInput(event, 0));
  for (int i = 0; i < HeadlessBackend::kQuitsAfterEnd; ++i) EXPECT_EQ(run.next(20).kind, Kind::Quit);
  EXPECT_TRUE(run.failures.empty());
  EXPECT_EQ(run.next().kind, Kind::Quit);
  EXPECT_EQ(run.next().kind, Kind::Quit);
  ASSERT_EQ(run.failures.size(), 1u);
  EXPECT_NE(run.failures[0].find("kept waiting for input after the script had ended"), std::string::npos);
}

TEST(HeadlessScript, WithoutACommandRunnerACommandFailsTheRun) {
  TempFolder folder;
  folder.write("script.txt", "key UP\nchoose Game/About\n");
  std::string error;
  std::vector<std::string> failures;
  HeadlessBackend backend(8, 6, device::ScriptFile::open(folder.host() + "/script.txt", error),
                          [&failures](const std::string& message) { failures.push_back(message); });
  InputEvent event;
  while (backend.waitInput(event, 0)) {
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("script.txt:2: this device carries out no commands: choose Game/About"), std::string::npos)
      << failures[0];
}

TEST(HeadlessScript, AMissingScriptCannotBeOpened) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(device::ScriptFile::open(folder.host() + "/none.txt", error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
  EXPECT_FALSE(device::ScriptFile::open(folder.host(), error));
}

}  // namespace
