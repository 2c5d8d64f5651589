// The program's own path: the running executable's, or the folder and name the device was given.
#include "platform/services/program_path.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "device_files.h"
#include "platform/services/device_paths.h"
#include "platform/services/utf8.h"

namespace device {
namespace {

struct ProgramPathSettings {
  std::optional<std::string> folder;
  std::optional<std::string> name;
};

ProgramPathSettings& settings() {
  static ProgramPathSettings instance;
  return instance;
}

}  // namespace

std::string executableHostPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("/cablora") : path.string();
}

void setProgramFolder(const std::string& hostFolder) { settings().folder = hostFolder; }
void setProgramName(const std::string& name) { settings().name = name; }
void resetProgramPath() { settings() = ProgramPathSettings{}; }

std::u16string programDevicePath() {
  std::filesystem::path executable = executableHostPath();
  std::string folder = settings().folder.value_or(executable.parent_path().string());
  std::string name = settings().name.value_or(executable.filename().string());
  std::u16string path = devicePathFromHostPath(folder);
  if (path != u"\\") path += u'\\';
  return path + utf16FromUtf8(name);
}

}  // namespace device

// There is one module, the program, so every module handle names it.
DWORD GetModuleFileNameW(HMODULE, LPWSTR path, DWORD capacity) {
  if (!path || capacity == 0) return 0;
  std::u16string own = device::programDevicePath();
  size_t count = own.size() < capacity - 1 ? own.size() : capacity - 1;
  own.copy(path, count);
  path[count] = u'\0';
  return static_cast<DWORD>(count);
}
