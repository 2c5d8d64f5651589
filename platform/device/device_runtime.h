// The running device: its screen surface, the backend that shows it and gives input, and its options.
// The layers above reach the outside world only through here (waitForInput, Sleep, GetTickCount).
#pragma once

#include <memory>
#include <string>

#include "platform/seam/backend.h"
#include "platform/device/device.h"
#include "platform/device/device_options.h"
#include "platform/gdi/drawn_area.h"
#include "platform/gdi/surface.h"

namespace device {

// The exit code of a run that the device itself ends: it could not start (no display) or its
// script failed. Bad options end with kBadOptionsExitCode.
inline constexpr int kDeviceFailureExitCode = 3;
inline constexpr int kBadOptionsExitCode = 2;

class DeviceRuntime {
 public:
  // The screen has the options' size and starts black; the screen metrics follow it.
  DeviceRuntime(const DeviceOptions& options, std::unique_ptr<Backend> backend);
  DeviceRuntime(const DeviceRuntime&) = delete;
  DeviceRuntime& operator=(const DeviceRuntime&) = delete;

  Surface& screen() { return screen_; }
  // What was drawn on the screen since it was last presented.
  DrawnArea& drawnArea() { return drawn_; }
  Backend& backend() { return *backend_; }
  const DeviceOptions& options() const { return options_; }
  // The backend said the device is being switched off; when a signal asked for it, that is logged.
  void noteSwitchOff();

 private:
  DeviceOptions options_;
  Surface screen_;
  DrawnArea drawn_;
  std::unique_ptr<Backend> backend_;
  bool hasLoggedSignal_ = false;
};

// Makes `runtime` the running device's runtime, replacing any other; the rest of the device stays.
void installDevice(std::unique_ptr<DeviceRuntime> runtime);
// The running device's runtime. If none was installed, a headless 240x320 device without a script is
// made on first use, so the layers above can be tested without a main(). Switching the device off
// (removeDevice, device.h) takes it too.
DeviceRuntime& runtime();

// The backend that the options ask for, from the build's table (backend_table.h): headless (with the
// script, whose failures end the run through endFailedRun and whose commands go to the window system's
// runScriptCommand), or the desktop window. Null, with `error` set, when it cannot be made.
std::unique_ptr<Backend> createBackend(const DeviceOptions& options, std::string& error);
// The headless backend for the options (their script, if any), as the table and the first use make it.
std::unique_ptr<Backend> createHeadlessBackend(const DeviceOptions& options, std::string& error);

// Presents what was drawn, then waits at most timeoutMs (negative: without limit) for input through
// the backend. False when no input came: the time ran out, or the wait carried out a script command
// instead (Backend::waitInput). The window system's message loops wait only here.
bool waitForInput(InputEvent& event, int timeoutMs);
// Shows the parts of the screen drawn since the last present, each in a present of its own; nothing
// when nothing was drawn.
void presentScreen();

// Where a line of the running device's script is, for messages: "path/script.txt:12".
std::string scriptLineLocation(int lineNumber);

// Ends the run because it cannot go on (a script error): the message goes to stderr and the log, the
// exit is logged and the process ends with kDeviceFailureExitCode.
[[noreturn]] void endFailedRun(const std::string& message);

}  // namespace device
