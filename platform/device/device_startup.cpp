// Setting the device up from its options, and ending a run with its exit code in the log.
#include "platform/device/device_startup.h"

#include <filesystem>

#include "platform/device/device_runtime.h"
#include "platform/device/event_log.h"
#include "platform/services/program_path.h"

namespace device {
namespace {

bool useProgramFolder(const std::string& folder, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    error = "--folder " + folder + ": there is no such folder";
    return false;
  }
  std::filesystem::path absolute = std::filesystem::absolute(folder, code);
  const std::string hostFolder = code ? folder : absolute.lexically_normal().string();
  if (std::optional<std::string> problem = programPathProblem(hostFolder)) {
    error = *problem;
    return false;
  }
  setProgramFolder(hostFolder);
  return true;
}

}  // namespace

int startDevice(const DeviceOptions& options, std::string& error) {
  if (!options.logPath.empty() && !eventLog().open(options.logPath, error)) return kBadOptionsExitCode;
  if (!options.folder.empty() && !useProgramFolder(options.folder, error)) return kBadOptionsExitCode;
  std::unique_ptr<Backend> backend = createBackend(options, error);
  if (!backend) return options.isHeadless ? kBadOptionsExitCode : kDeviceFailureExitCode;
  installDevice(std::make_unique<DeviceRuntime>(options, std::move(backend)));
  return 0;
}

int finishRun(int exitCode) {
  eventLog().write(logEvent("exit").add("code", exitCode));
  eventLog().close();
  // The log was asked for and is incomplete: the run cannot count as a clean one.
  const bool isLogComplete = !eventLog().hasFailed();
  removeDevice();
  return isLogComplete || exitCode != 0 ? exitCode : kBadOptionsExitCode;
}

}  // namespace device
