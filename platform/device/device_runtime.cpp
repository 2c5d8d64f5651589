// The running device and the one place where the layers above wait for the outside world.
#include "platform/device/device_runtime.h"

#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/backends/headless/headless_backend.h"
#include "platform/device/backend_table.h"
#include "platform/device/event_log.h"
#include "platform/device/quit_signals.h"
#include "platform/resources/screen_metrics.h"
#include "platform/window/window_hooks.h"

namespace device {

std::unique_ptr<Backend> createHeadlessBackend(const DeviceOptions& options, std::string& error) {
  std::unique_ptr<ScriptFile> script;
  if (!options.scriptPath.empty()) {
    script = ScriptFile::open(options.scriptPath, error);
    if (!script) return nullptr;
  }
  // The script's failures end the run; its commands go to the window system, which no backend includes.
  return std::make_unique<HeadlessBackend>(
      options.screenWidth, options.screenHeight, std::move(script),
      [](const std::string& message) { endFailedRun(message); }, runScriptCommand);
}

DeviceRuntime::DeviceRuntime(const DeviceOptions& options, std::unique_ptr<Backend> backend)
    : options_(options), screen_(options.screenWidth, options.screenHeight), backend_(std::move(backend)) {
  setScreenSize(options.screenWidth, options.screenHeight);
}

// A switch-off that a signal asked for is logged once, when the program first hears of it.
void DeviceRuntime::noteSwitchOff() {
  const int number = firstQuitSignal();
  if (number == 0 || hasLoggedSignal_) return;
  hasLoggedSignal_ = true;
  const char* name = number == SIGTERM ? "SIGTERM" : number == SIGHUP ? "SIGHUP" : number == SIGINT ? "SIGINT" : "?";
  eventLog().write(logEvent("signal").add("signal", name));
}

void installDevice(std::unique_ptr<DeviceRuntime> runtime) { currentDevice().runtime = std::move(runtime); }

DeviceRuntime& runtime() {
  std::unique_ptr<DeviceRuntime>& device = currentDevice().runtime;
  if (!device) {
    DeviceOptions options;
    options.isHeadless = true;
    std::string error;
    device = std::make_unique<DeviceRuntime>(options, createHeadlessBackend(options, error));
  }
  return *device;
}

const char* backendNameFor(const DeviceOptions& options) { return options.isHeadless ? "headless" : "desktop"; }

// The headless backend is in every build, so only a desktop window can be missing.
std::unique_ptr<Backend> createBackend(const DeviceOptions& options, std::string& error) {
  const std::string_view wanted = backendNameFor(options);
  for (const BackendEntry& entry : backendTable()) {
    if (wanted == entry.name && entry.isAvailable()) return entry.create(options, error);
  }
  error = "this build has no desktop window. To run without a window, use --headless.";
  return nullptr;
}

void presentScreen() {
  DeviceRuntime& device = runtime();
  for (const RECT& drawn : device.drawnArea().take()) device.backend().present(device.screen(), &drawn);
}

bool waitForInput(InputEvent& event, int timeoutMs) {
  presentScreen();
  const bool hasInput = runtime().backend().waitInput(event, timeoutMs);
  if (hasInput && event.kind == InputEvent::Kind::Quit) runtime().noteSwitchOff();
  return hasInput;
}

std::string scriptLineLocation(int lineNumber) {
  const std::string& script = runtime().options().scriptPath;
  return (script.empty() ? std::string("script line ") : script + ":") + std::to_string(lineNumber);
}

void endFailedRun(const std::string& message) {
  std::fprintf(stderr, "cablora: %s\n", message.c_str());
  eventLog().write(logEvent("failure").add("message", message));
  eventLog().write(logEvent("exit").add("code", kDeviceFailureExitCode));
  eventLog().close();
  std::fflush(nullptr);
  std::exit(kDeviceFailureExitCode);
}

}  // namespace device
