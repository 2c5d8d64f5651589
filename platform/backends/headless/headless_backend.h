// The headless backend: the device's screen kept in memory, a virtual clock, and input from a script.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/seam/backend.h"
#include "platform/seam/host_services.h"
#include "platform/seam/script_commands.h"
#include "platform/backends/headless/script_file.h"
#include "platform/backends/host/one_copy_socket.h"

namespace device {

// Time is virtual: it moves only when the device sleeps or waits, by exactly that long, so a run is
// deterministic and an animation of seconds costs no real time. The script is read one line at a time,
// only when the device waits for input; each line's input is delivered before the next line is read.
//
// `wait MS` makes MS of device time pass from the moment it is read: while it lasts, a wait for input
// with a timeout no longer than what remains advances the clock by the timeout and returns no input (a
// timer due at the very end of the wait still fires before the next line); a longer or endless wait
// jumps to the wait's end and the script goes on. A wait with timeout 0 (a look) also reads the next
// line when nothing is pending. When the script has ended, every wait returns Quit, except a look,
// which finds nothing.
//
// A command line (`choose Game/About`) is no input: the wait that reads it hands it to the runner the
// device gave, then returns without input, so that what the command set going is handled before the
// next line is read.
class HeadlessBackend : public Backend, public HostServices {
 public:
  // Called with "script:line: what" when the script cannot go on (a malformed line, a tap off the
  // screen, a screenshot that cannot be written, a program that keeps waiting after the script's end).
  // The device ends the run there; if the handler returns, the backend behaves as if the script ended.
  using FailureHandler = std::function<void(const std::string& message)>;

  // Without a script (null), the device is switched off at its first wait for input. Without a command
  // runner, a command line fails the run.
  HeadlessBackend(int screenWidth, int screenHeight, std::unique_ptr<ScriptFile> script, FailureHandler onFailure,
                  ScriptCommandRunner runCommand = nullptr);

  void present(const Surface& screen, const RECT* rect) override;
  bool waitInput(InputEvent& event, int timeoutMs) override;
  uint64_t nowMs() override { return now_; }
  void sleepMs(uint32_t ms) override { now_ += ms; }

  // Kept for the tests: a headless run has no soft-key buttons of its own to label.
  void showSoftKeyLabels(const std::vector<std::u16string>& labels) override { softKeyLabels_ = labels; }
  const std::vector<std::u16string>& softKeyLabels() const { return softKeyLabels_; }

  // Quit requests and the one-copy channel; nothing to raise and nothing opened outside.
  HostServices* hostServices() override { return this; }
  // A quit request ends the script where it stands (also while it waits for the next line of a pipe):
  // the device is then switched off as at the script's end.
  void watchQuitRequests(int fd) override { quitFd_ = fd; }
  // Opens nothing outside: a request is only recorded (the default).
  // Headless runs play on real folders, so they keep to one copy per folder like the desktop.
  OneCopyChannel* oneCopyChannel() override;

  // The screen as last presented: what a screenshot shows.
  const Surface& presentedScreen() const { return presented_; }
  bool hasScriptEnded() const { return scriptEnded_; }

  // How many times a wait after the script's end returns Quit before the run fails: the program had
  // that many chances to close.
  static constexpr int kQuitsAfterEnd = 100;

 private:
  void takeNextLine();
  bool isOnScreen(const ScriptLine& line, int number, const char* command);
  void queueTap(const ScriptLine& line, int number);
  void queueWheel(const ScriptLine& line, int number);
  void writeShot(const ScriptLine& line, int number);
  bool handOnCommand();
  bool switchOff(InputEvent& event);
  void endScript();
  void fail(const std::string& message);

  Surface presented_;
  std::unique_ptr<ScriptFile> script_;
  FailureHandler onFailure_;
  ScriptCommandRunner commandRunner_;
  uint64_t now_ = 0;
  uint64_t waitUntil_ = 0;
  std::deque<InputEvent> pending_;
  struct Command {
    std::string line;
    int number;
  };
  std::optional<Command> command_;  // read, not yet handed to the runner
  bool scriptEnded_ = false;
  int quitsAfterEnd_ = 0;
  int quitFd_ = -1;
  std::unique_ptr<OneCopySocket> oneCopy_;
  std::vector<std::u16string> softKeyLabels_;
};

}  // namespace device
