// Fault-test support: starts the game with fork and exec, so the child can take a file-size limit,
// an ignored signal or another user before it runs.
#include "reliability/game_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

namespace reliability {
namespace {

// Serves as the group id as well as the user id when the child gives up root.
constexpr uid_t kNobody = 65534;

// The executable's path comes first because execGame both runs argv[0] and passes it on as the
// program's name.
std::vector<std::string> argumentsFor(const GameRunOptions& options) {
  std::string executable = options.executable ? options.executable->string() : std::string(CABLORA_EXECUTABLE);
  std::vector<std::string> arguments = {executable, "--folder", options.folder.string(), "--script",
                                        options.script.string()};
  if (options.log) arguments.insert(arguments.end(), {"--log", options.log->string()});
  return arguments;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void execGame(const GameRunOptions& options, char** argv, int errorWrite) {
  // The copy made by dup2 does not carry the pipe's close-on-exec flag, so the game keeps its
  // error stream while the original pipe ends close at exec.
  dup2(errorWrite, STDERR_FILENO);
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, STDIN_FILENO);
  dup2(devNull, STDOUT_FILENO);
  if (options.fileSizeLimit) {
    // An ignored signal stays ignored across exec, so in the game a write past the limit returns
    // an error and does not end it.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit), static_cast<rlim_t>(*options.fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (options.withoutWriteAccess && geteuid() == 0) {
    // The order matters: once setuid has given up root, the groups can no longer be changed. Exit
    // code 126 marks a failure here, 127 a failed exec.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  }
  execv(argv[0], argv);
  _exit(127);
}

}  // namespace

GameProcess::GameProcess(const GameRunOptions& options) {
  // Built before the fork because allocating memory is not async-signal-safe. argv points into
  // these strings, so they must stay unchanged until the exec.
  std::vector<std::string> arguments = argumentsFor(options);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) execGame(options, argv.data(), pipeEnds[1]);
  // While the parent held a write end, the read loop in wait() would never see the end of the
  // stream.
  close(pipeEnds[1]);
  errorPipe_ = pipeEnds[0];
  if (pid_ < 0) {
    close(errorPipe_);
    errorPipe_ = -1;
  }
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !status_) kill();
  if (errorPipe_ >= 0) close(errorPipe_);
}

int GameProcess::wait() {
  if (!started()) return -1;
  char buffer[4096];
  // Reads to the end before reaping: a game that fills the pipe would block, and waiting for its
  // exit first would then never finish.
  for (ssize_t count; errorPipe_ >= 0 && (count = read(errorPipe_, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    errors_.append(buffer, static_cast<size_t>(count));
  }
  if (!status_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = status;
  }
  // A game ended by SIGKILL (9) gives 128 + 9 = 137.
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
}

void GameProcess::kill() {
  if (!started() || status_) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
}

bool GameProcess::killIfRunning() {
  if (!started() || status_) return false;
  int status = 0;
  // WNOHANG returns 0 while the game runs. If it has already ended, this call reaps it, so the
  // status is kept for a later wait().
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  kill();
  return true;
}

void writeScript(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace reliability
