// Test support: a child process run with fork and exec, its stderr read through a pipe.
#include "install/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace install_test {
namespace {

constexpr uid_t kNobody = 65534;

// Runs in the forked child and never returns: either execv replaces the process or _exit ends it
// without running the test program's exit handlers.
[[noreturn]] void becomeChild(const ChildRun& run, int errorPipe) {
  dup2(errorPipe, STDERR_FILENO);
  const int nothing = open("/dev/null", O_WRONLY);
  dup2(nothing, STDOUT_FILENO);
  // 126 reports a failed setup step and 127 a failed execv, so runChild hands both back as exit
  // codes.
  if (!run.workingFolder.empty() && chdir(run.workingFolder.c_str()) != 0) _exit(126);
  for (const auto& [name, value] : run.environment) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  if (run.unprivileged && geteuid() == 0) {
    // The order matters: after setuid the process could no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  }
  std::vector<char*> argv;
  for (const std::string& argument : run.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // There is no PATH search, so the first argument must be a path.
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ChildOutcome runChild(const ChildRun& run) {
  ChildOutcome outcome;
  int pipeEnds[2];
  if (run.arguments.empty() || pipe(pipeEnds) != 0) return outcome;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    becomeChild(run, pipeEnds[1]);
  }
  // While the parent held this end open, read would never see the end of the stream.
  close(pipeEnds[1]);
  char buffer[4096];
  // Reading before waiting keeps a child that fills the pipe from blocking forever.
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.errors.append(buffer, static_cast<size_t>(count));
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

}  // namespace install_test
