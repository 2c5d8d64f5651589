// Shell execution: web and mail addresses and the files the device may show are handed to the
// backend, which opens them outside the device (or, headless, only records them); every request is
// logged with its outcome.
#include "platform/window/shell_execute.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "device_shell.h"
#include "platform/seam/host_services.h"
#include "platform/services/device_paths.h"
#include "platform/services/program_path.h"
#include "platform/services/shared_data_folder.h"
#include "platform/services/utf8.h"
#include "platform/window/window_device_link.h"

namespace device {
namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// Hands the address to the backend's opener; a backend without host services only records it.
ExternalOpen openOutside(const std::string& address) {
  HostServices* host = windowBackend().hostServices();
  return host ? host->openExternally(address) : ExternalOpen::Logged;
}

// The program's folder as a host path.
std::string programHostFolder() {
  std::u16string program = programDevicePath();
  std::u16string folder = program.substr(0, program.find_last_of(u'\\') + 1);
  return hostPathFromDevicePath(folder.empty() ? u"\\" : folder).value_or(std::string());
}

// The folders whose files the device shows when asked: the program's, then the shared data folder.
std::vector<std::string> showableFolders() {
  std::vector<std::string> folders{programHostFolder()};
  if (std::string shared = sharedDataFolder(); !shared.empty()) folders.push_back(shared);
  return folders;
}

// The existing regular file at hostPath with every link and ".." resolved, if it lies inside one of
// the showable folders.
std::optional<std::string> showableFile(const std::string& hostPath) {
  std::error_code code;
  const std::filesystem::path file = std::filesystem::canonical(hostPath, code);
  if (code || !std::filesystem::is_regular_file(file, code)) return std::nullopt;
  for (const std::string& folder : showableFolders()) {
    const std::filesystem::path root = std::filesystem::canonical(folder, code);
    if (code) continue;
    const std::filesystem::path inside = file.lexically_relative(root);
    if (!inside.empty() && *inside.begin() != "..") return file.string();
  }
  return std::nullopt;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "file:///a/b%20c" (or file://localhost/...) as the host path "/a/b c"; nullopt for another host or
// a bad escape.
std::optional<std::string> hostPathOfFileAddress(const std::string& address) {
  std::string rest = address.substr(7);
  if (startsWithIgnoringCase(rest, "localhost/")) rest.erase(0, 9);
  if (rest.empty() || rest[0] != '/') return std::nullopt;
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path.push_back(rest[i]);
      continue;
    }
    if (i + 2 >= rest.size() || hexValue(rest[i + 1]) < 0 || hexValue(rest[i + 2]) < 0) return std::nullopt;
    const char decoded = static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
    if (decoded == '\0') return std::nullopt;
    path.push_back(decoded);
    i += 2;
  }
  return path;
}

// A name without folder: the first showable folder that holds it (letter case ignored, as the device's
// files do) names the file.
std::optional<std::string> fileOfBareName(const std::u16string& name) {
  for (const std::string& folder : showableFolders()) {
    std::optional<ResolvedPath> resolved = resolveDevicePath(devicePathFromHostPath(folder) + u"\\" + name);
    if (resolved && resolved->exists) return showableFile(resolved->hostPath);
  }
  return std::nullopt;
}

std::optional<std::string> showableTarget(const std::u16string& target, const std::string& text) {
  if (startsWithIgnoringCase(text, "file://")) {
    std::optional<std::string> path = hostPathOfFileAddress(text);
    return path ? showableFile(*path) : std::nullopt;
  }
  if (text[0] == '\\' || text[0] == '/') {
    std::optional<ResolvedPath> resolved = resolveDevicePath(target);
    return resolved && resolved->exists ? showableFile(resolved->hostPath) : std::nullopt;
  }
  const bool isBareName = text.find_first_of(":\\/") == std::string::npos && text != "." && text != "..";
  return isBareName ? fileOfBareName(target) : std::nullopt;
}

void logRequest(const std::u16string& target, const char* outcome) {
  writeLog(logRecord("shell execute").add("target", std::u16string_view(target)).add("outcome", outcome));
}

const char* outcomeName(ExternalOpen outcome) {
  switch (outcome) {
    case ExternalOpen::Opened: return "opened";
    case ExternalOpen::Failed: return "failed";
    case ExternalOpen::Logged: return "logged";
  }
  return "failed";
}

}  // namespace

ShellTarget classifyShellTarget(const std::u16string& target) {
  std::string text = utf8FromUtf16(target);
  if (startsWithIgnoringCase(text, "http://") || startsWithIgnoringCase(text, "https://"))
    return {ShellTargetKind::Web, text};
  if (startsWithIgnoringCase(text, "mailto:")) return {ShellTargetKind::Mail, text};
  if (text.empty()) return {};
  std::optional<std::string> file = showableTarget(target, text);
  if (!file) return {};
  return {ShellTargetKind::ProgramFile, *file};
}

}  // namespace device

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info) {
  using namespace device;
  if (!info || !info->lpFile) return FALSE;
  std::u16string target = info->lpFile;
  ShellTarget classified = classifyShellTarget(target);
  if (classified.kind == ShellTargetKind::Refused) {
    logRequest(target, "refused");
    return FALSE;
  }
  const ExternalOpen outcome = openOutside(classified.argument);
  logRequest(target, outcomeName(outcome));
  return outcome == ExternalOpen::Failed ? FALSE : TRUE;
}
