// The device's main(): reads the device options, sets up the screen, the backend, the program's folder
// and the log, then runs the program through its entry point and ends with the program's exit code.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "device_assembly.h"
#include "device_entry.h"
#include "device_window.h"
#include "platform/device/device_options.h"
#include "platform/device/device_runtime.h"
#include "platform/device/device_startup.h"
#include "platform/device/quit_signals.h"
#include "platform/resources/program_module.h"
#include "platform/seam/host_services.h"
#include "platform/services/player_folder.h"

int main(int argc, char** argv) {
  device::assembleDevice();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const device::ParsedOptions parsed = device::parseDeviceOptions(arguments);
  switch (parsed.action) {
    case device::ParsedOptions::Action::ShowHelp:
      std::fputs(device::deviceUsage().c_str(), stdout);
      return 0;
    case device::ParsedOptions::Action::ShowVersion:
      std::printf("cablora %s\n", CABLORA_VERSION);
      return 0;
    case device::ParsedOptions::Action::Fail:
      std::fprintf(stderr, "cablora: %s\nTry 'cablora --help' for the device options.\n", parsed.error.c_str());
      return device::kBadOptionsExitCode;
    case device::ParsedOptions::Action::Run:
      break;
  }

  std::string error;
  device::DeviceOptions options = parsed.options;
  // Without a folder option the game plays in the player's own folder, never beside the executable.
  if (options.folder.empty()) {
    std::optional<std::string> folder = device::preparePlayerFolder(error);
    if (!folder) {
      std::fprintf(stderr, "cablora: %s\n", error.c_str());
      return device::kBadOptionsExitCode;
    }
    options.folder = *folder;
  }
  if (int code = device::startDevice(options, error); code != 0) {
    std::fprintf(stderr, "cablora: %s\n", error.c_str());
    return device::finishRun(code);
  }
  // The signals are caught from here on; a backend that offers quit requests turns them into Quit.
  const int quitRequests = device::watchQuitSignals();
  if (device::HostServices* host = device::runtime().backend().hostServices()) host->watchQuitRequests(quitRequests);
  char16_t commandLine[] = u"";
  const int exitCode = WinMain(device::programInstance(), nullptr, commandLine, SW_SHOW);
  return device::finishRun(exitCode);
}
