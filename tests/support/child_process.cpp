// Test support: a child process started with fork and exec, so that it can take a working folder, a
// file-size limit, an ignored signal or another user before the program runs.
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace support {
namespace {

constexpr uid_t kNobody = 65534;
// Generous: the machine is shared and slow at times; these bound a failure, they time nothing.
constexpr int kPatienceSteps = 3000;
constexpr auto kStep = std::chrono::milliseconds(10);

// The environment the child starts with: the test's own, changed as the run asks.
std::vector<std::string> environmentFor(const ChildRun& run) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : run.environment) {
    if (value) variables[name] = *value;
    else variables.erase(name);
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls (everything it needs was
// prepared before the fork). `errorPath` is null when the error stream is the pipe `errorPipe`, and
// `outputPath` null when the output goes nowhere.
[[noreturn]] void becomeChild(const ChildRun& run, const char* errorPath, const char* outputPath, int errorPipe,
                              char** argv, char** envp) {
  const int errors = errorPath ? open(errorPath, O_WRONLY | O_CREAT | O_TRUNC, 0644) : errorPipe;
  if (errors < 0) _exit(126);
  dup2(errors, STDERR_FILENO);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDIN_FILENO);
  const int output = outputPath ? open(outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0644) : nothing;
  if (output < 0) _exit(126);
  dup2(output, STDOUT_FILENO);
  if (!run.workingFolder.empty() && chdir(run.workingFolder.c_str()) != 0) _exit(126);
  if (run.fileSizeLimit) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(*run.fileSizeLimit), static_cast<rlim_t>(*run.fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (run.unprivileged && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
  }
  execve(argv[0], argv, envp);
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const ChildRun& run) : errorFile_(run.errorFile) {
  int pipeEnds[2] = {-1, -1};
  if (run.arguments.empty() || (errorFile_.empty() && pipe2(pipeEnds, O_CLOEXEC) != 0)) return;
  std::vector<std::string> arguments = run.arguments, environment = environmentFor(run);
  std::vector<char*> argv = pointersTo(arguments), envp = pointersTo(environment);
  const std::string errorPath = errorFile_.string(), outputPath = run.outputFile.string();
  pid_ = fork();
  if (pid_ == 0) {
    becomeChild(run, errorFile_.empty() ? nullptr : errorPath.c_str(), outputPath.empty() ? nullptr : outputPath.c_str(),
                pipeEnds[1], argv.data(), envp.data());
  }
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (pipeEnds[0] < 0) return;
  if (pid_ < 0) close(pipeEnds[0]);
  else errorReader_ = std::thread(&ChildProcess::collectErrors, this, pipeEnds[0]);
}

ChildProcess::~ChildProcess() {
  kill();
  if (errorReader_.joinable()) errorReader_.join();
}

// Reads the error stream as the child writes it, so that a child with much to say never blocks on a
// full pipe while the test waits for something else.
void ChildProcess::collectErrors(int pipeEnd) {
  char buffer[4096];
  for (ssize_t count; (count = read(pipeEnd, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    const std::lock_guard<std::mutex> hold(errorsLock_);
    errors_.append(buffer, static_cast<size_t>(count));
  }
  close(pipeEnd);
}

// Keeps the status of the ended child; its error stream is then complete.
void ChildProcess::reap(int status) {
  status_ = status;
  if (errorReader_.joinable()) errorReader_.join();
}

int ChildProcess::wait() {
  if (!started()) return kNoExitCode;
  if (!status_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reap(status);
  }
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : kNoExitCode;
}

bool ChildProcess::hasEnded() {
  if (!started() || status_) return true;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) reap(status);
  return status_.has_value();
}

int ChildProcess::awaitExit() {
  for (int i = 0; i < kPatienceSteps && !hasEnded(); ++i) std::this_thread::sleep_for(kStep);
  if (!status_) return kNoExitCode;
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : kNoExitCode;
}

int ChildProcess::endSignal() const { return status_ && WIFSIGNALED(*status_) ? WTERMSIG(*status_) : 0; }

void ChildProcess::kill() {
  if (!started() || status_) return;
  ::kill(pid_, SIGKILL);
  wait();
}

bool ChildProcess::killIfRunning() {
  if (hasEnded()) return false;
  kill();
  return true;
}

std::string ChildProcess::errors() const {
  if (errorFile_.empty()) {
    const std::lock_guard<std::mutex> hold(errorsLock_);
    return errors_;
  }
  std::ifstream in(errorFile_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ChildOutcome runChild(const ChildRun& run) {
  ChildProcess child(run);
  ChildOutcome outcome;
  outcome.exitCode = child.wait();
  outcome.errors = child.errors();
  return outcome;
}

ScriptPipe::ScriptPipe(const std::filesystem::path& path) : path_(path) {
  if (mkfifo(path.c_str(), 0600) != 0) return;
  // Read and write: holding the pipe's write end open makes the game wait for lines instead of
  // reading its end; opening it this way never blocks.
  fd_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
}

void ScriptPipe::send(const std::string& line) {
  const std::string text = line + "\n";
  if (fd_ >= 0) static_cast<void>(::write(fd_, text.data(), text.size()));
}

void ScriptPipe::end() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::vector<std::string> gameArguments(const std::filesystem::path& executable, const std::filesystem::path& folder,
                                       const std::filesystem::path& script, const std::filesystem::path& log) {
  std::vector<std::string> arguments = {executable.string(), "--folder", folder.string(), "--script", script.string()};
  if (!log.empty()) arguments.insert(arguments.end(), {"--log", log.string()});
  return arguments;
}

void writeScript(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << "\n";
}

bool awaitFile(const std::filesystem::path& path) {
  for (int i = 0; i < kPatienceSteps; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(kStep);
  }
  return false;
}

}  // namespace support
