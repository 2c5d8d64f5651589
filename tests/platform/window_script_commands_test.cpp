// The window system's script commands: a headless script's command line reaches the registered handler
// through the device's path, not as input, in its place among the script's input; a command that no
// handler takes, or that fails, ends the run naming the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_device.h"
#include "platform/window/window_hooks.h"

namespace device::testing {
namespace {

constexpr UINT kCarryOut = WM_USER + 1;

// What reached the program and the handler, in order.
std::vector<std::string>& happened() {
  static std::vector<std::string> list;
  return list;
}

// Records the command and, as `choose` presses a menu bar button, posts what carries it out.
bool recordingHandler(const std::string& line, int lineNumber) {
  happened().push_back(std::to_string(lineNumber) + ": " + line);
  PostMessageW(GetForegroundWindow(), kCarryOut, 0, 0);
  return line != "choose Missing";
}

// What a command posts is handled before the script's next line is read: before a wait lets time pass.
TEST(WindowScriptCommands, ACommandComesInItsPlaceAmongTheInput) {
  happened().clear();
  ScriptedDevice device("key A\nchoose Game/About\nwait 100\nkey B\nchoose Puzzle\n");
  setScriptCommandHandler(recordingHandler);
  RecordingWindow window;
  SetFocus(window.hwnd);
  window.onMessage = [&device](UINT message, WPARAM wParam) {
    if (message == WM_KEYDOWN) happened().push_back("key " + std::string(1, static_cast<char>(wParam)));
    if (message == kCarryOut) happened().push_back("carried out at " + std::to_string(device.headless().nowMs()));
  };
  window.runLoop();
  EXPECT_EQ(happened(), (std::vector<std::string>{"key A", "2: choose Game/About", "carried out at 0", "key B",
                                                  "5: choose Puzzle", "carried out at 100"}));
}

TEST(WindowScriptCommandsDeathTest, AFailedOrUnknownCommandFailsTheRunNamingTheLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    bool hasHandler;
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {false, "choose Game/About", "script line 1: the command cannot be carried out here: choose Game/About"},
      {true, "key A\nchoose Missing", "script line 2: the command failed: choose Missing"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          ScriptedDevice device(c.script);
          if (c.hasHandler) setScriptCommandHandler(recordingHandler);
          RecordingWindow window;
          window.runLoop();
        },
        ::testing::ExitedWithCode(kDeviceFailureExitCode), c.message)
        << c.script;
  }
}

}  // namespace
}  // namespace device::testing
