// Test support: the one way tests start the game (or a tool beside it) as a child process, with an
// argument vector and no shell, in a working folder and environment of the test's, limited or
// unprivileged when a fault test asks, its error stream kept for the test to read.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct ChildRun {
  std::vector<std::string> arguments;                             // the program first
  std::filesystem::path workingFolder;                            // empty: the test's own
  std::map<std::string, std::optional<std::string>> environment;  // nullopt unsets the variable
  // The largest file the child may write, with the signal that a larger write raises ignored, as a
  // full disk behaves; none when empty.
  std::optional<long> fileSizeLimit;
  // Drops root to the user "nobody" before the program starts, so that file permissions bind.
  bool unprivileged = false;
  // Where the error stream goes; empty: a pipe that the helper reads, whatever the child's limits or
  // user, and that the child may open again as /dev/stderr (a log there shares the stream).
  std::filesystem::path errorFile;
  // Where the output stream goes; empty: nowhere.
  std::filesystem::path outputFile;
};

// The exit code of a child that ended normally; a child that ended on a signal (or never started)
// has none, so a crash can never pass for an error exit.
inline constexpr int kNoExitCode = -1;

class ChildProcess {
 public:
  explicit ChildProcess(const ChildRun& run);
  // A child still running is killed and reaped: a failed test leaves no process behind.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Waits for the end without a bound; its exit code, or kNoExitCode.
  int wait();
  // Waits for the end with a generous bound, so that a stuck child fails the test instead of hanging
  // it; its exit code, or kNoExitCode when it ended on a signal or is still running.
  int awaitExit();
  // Whether it has ended (reaping it if so), without waiting.
  bool hasEnded();
  // The signal that ended it, 0 when it exited (or still runs).
  int endSignal() const;
  // Ends the child at once with SIGKILL and reaps it.
  void kill();
  // Kills the child if it still runs; whether it did.
  bool killIfRunning();
  // What the child wrote on its error stream so far (all of it once it has ended).
  std::string errors() const;

 private:
  void collectErrors(int pipeEnd);
  void reap(int status);

  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path errorFile_;
  std::thread errorReader_;
  mutable std::mutex errorsLock_;
  std::string errors_;
};

// What a child run to its end left: its exit code (or kNoExitCode) and its error stream.
struct ChildOutcome {
  int exitCode = kNoExitCode;
  std::string errors;
};
ChildOutcome runChild(const ChildRun& run);

// A script that the test hands the game line by line while it runs: a named pipe that the test holds
// open for writing, so the game waits (blocked, not spinning) for the next line instead of reading
// the script's end.
class ScriptPipe {
 public:
  explicit ScriptPipe(const std::filesystem::path& path);
  ~ScriptPipe() { end(); }
  ScriptPipe(const ScriptPipe&) = delete;
  ScriptPipe& operator=(const ScriptPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool isOpen() const { return fd_ >= 0; }
  void send(const std::string& line);
  // Ends the script: the game reads its end at its next wait.
  void end();

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

// The game's command line on the headless device: `executable` on a program folder and a script, with
// its event log when one is given.
std::vector<std::string> gameArguments(const std::filesystem::path& executable, const std::filesystem::path& folder,
                                       const std::filesystem::path& script, const std::filesystem::path& log = {});

// A script file of these lines.
void writeScript(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Waits, with the same generous bound, until `path` exists; whether it does.
bool awaitFile(const std::filesystem::path& path);

}  // namespace support
