// The program's own path: the running executable's, or the folder and name the device was given.
#include "platform/services/program_path.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "device_files.h"
#include "platform/services/device_paths.h"
#include "platform/services/services_state.h"
#include "platform/services/utf8.h"

namespace device {
namespace {

ProgramPathSettings& settings() { return servicesState().programPath; }

// The device reads a backslash in a path as a separator and a star or a question mark as a wildcard:
// a folder whose host path holds one would name another folder on the device, or none, and the game
// would look for its files and write them there.
std::optional<std::string> folderNameProblem(const std::string& hostFolder) {
  const size_t found = hostFolder.find_first_of("\\*?");
  if (found == std::string::npos) return std::nullopt;
  return "the folder " + hostFolder + " cannot be named on the device: its path holds '" + hostFolder[found] +
         "', which the device's paths read as a separator or a wildcard";
}

}  // namespace

std::string executableHostPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("/cablora") : path.string();
}

void setProgramFolder(const std::string& hostFolder) { settings().folder = hostFolder; }
void setProgramName(const std::string& name) { settings().name = name; }

std::u16string programDevicePath() {
  std::filesystem::path executable = executableHostPath();
  std::string folder = settings().folder.value_or(executable.parent_path().string());
  std::string name = settings().name.value_or(executable.filename().string());
  std::u16string path = devicePathFromHostPath(folder);
  if (path != u"\\") path += u'\\';
  return path + utf16FromHostName(name);
}

std::optional<std::string> programPathProblem(const std::string& hostFolder) {
  if (std::optional<std::string> problem = folderNameProblem(hostFolder)) return problem;
  std::u16string folder = devicePathFromHostPath(hostFolder);
  if (folder != u"\\") folder += u'\\';
  const std::string name = settings().name.value_or(std::filesystem::path(executableHostPath()).filename().string());
  const std::u16string deviceName = utf16FromHostName(name);
  const auto tooLong = [&](const std::string& what, size_t length) {
    return "the folder " + hostFolder + " is too deep for the device: " + what + " there would be " +
           std::to_string(length) + " characters, past the device's limit of " + std::to_string(MAX_PATH - 1);
  };
  const size_t length = folder.size() + deviceName.size();
  if (length >= static_cast<size_t>(MAX_PATH)) return tooLong("the program's path", length);
  // The program keeps its settings beside it, under its own name with the extension ".cfg": a folder
  // where that path does not fit would let the program play but forget what it was playing.
  const size_t settingsLength = folder.size() + deviceName.substr(0, deviceName.rfind(u'.')).size() + 4;
  if (settingsLength >= static_cast<size_t>(MAX_PATH)) return tooLong("the path of its settings file", settingsLength);
  return std::nullopt;
}

}  // namespace device

// There is one module, the program, so every module handle names it. A path that does not fit with its
// terminator is cut to capacity - 1 characters and terminated, and the result is the capacity itself:
// that is how a caller tells a cut path from a whole one, so it never takes a cut path for a real one.
DWORD GetModuleFileNameW(HMODULE, LPWSTR path, DWORD capacity) {
  if (!path || capacity == 0) return 0;
  const std::u16string own = device::programDevicePath();
  const bool fits = own.size() < capacity;
  const size_t count = fits ? own.size() : capacity - 1;
  own.copy(path, count);
  path[count] = u'\0';
  return fits ? static_cast<DWORD>(count) : capacity;
}
