// Shell execution: web and mail addresses and the program's own files are handed to the desktop's
// opener as an argument vector (never through a shell) without waiting for it; every request is logged.
#include "platform/window/shell_execute.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "device_shell.h"
#include "platform/device/device_runtime.h"
#include "platform/device/event_log.h"
#include "platform/services/device_paths.h"
#include "platform/services/program_path.h"
#include "platform/services/utf8.h"

extern char** environ;

namespace device {
namespace {

std::optional<std::string>& openerSetting() {
  static std::optional<std::string> program;
  return program;
}

std::string openerProgram() {
  if (openerSetting()) return *openerSetting();
  return runtime().options().isHeadless ? std::string() : std::string("xdg-open");
}

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

// The host folder of the program, with a trailing slash, so that only what lies inside it matches.
std::string programHostFolder() {
  std::u16string program = programDevicePath();
  std::u16string folder = program.substr(0, program.find_last_of(u'\\') + 1);
  std::string host = hostPathFromDevicePath(folder.empty() ? u"\\" : folder).value_or(std::string());
  if (host.empty() || host.back() != '/') host += '/';
  return host;
}

// Opener processes are not waited for; those that have ended are collected at the next request.
std::vector<pid_t>& startedOpeners() {
  static std::vector<pid_t> pids;
  return pids;
}

void collectEndedOpeners() {
  std::erase_if(startedOpeners(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool startOpener(const std::string& program, const std::string& argument) {
  collectEndedOpeners();
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  startedOpeners().push_back(pid);
  return true;
}

void logRequest(const std::u16string& target, const char* outcome) {
  eventLog().write(logEvent("shell execute").add("target", std::u16string_view(target)).add("outcome", outcome));
}

}  // namespace

ShellTarget classifyShellTarget(const std::u16string& target) {
  std::string text = utf8FromUtf16(target);
  if (startsWithIgnoringCase(text, "http://") || startsWithIgnoringCase(text, "https://"))
    return {ShellTargetKind::Web, text};
  if (startsWithIgnoringCase(text, "mailto:")) return {ShellTargetKind::Mail, text};
  if (text.empty() || (text[0] != '\\' && text[0] != '/')) return {};
  std::optional<ResolvedPath> resolved = resolveDevicePath(target);
  std::string folder = programHostFolder();
  if (!resolved || !resolved->exists || resolved->hostPath.rfind(folder, 0) != 0) return {};
  return {ShellTargetKind::ProgramFile, resolved->hostPath};
}

void setShellOpener(std::optional<std::string> program) { openerSetting() = std::move(program); }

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
  std::string program = openerProgram();
  if (program.empty()) {
    logRequest(target, "logged");
    return TRUE;
  }
  bool isStarted = startOpener(program, classified.argument);
  logRequest(target, isStarted ? "opened" : "failed");
  return isStarted ? TRUE : FALSE;
}
