// Fault-test support: the real game started on the headless device as a child process that a test
// may kill, limit or run without the right to write its folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

struct GameRunOptions {
  std::filesystem::path folder;          // the program's folder
  std::filesystem::path script;          // a script file (or a pipe to feed it line by line)
  std::optional<std::filesystem::path> log;  // the event log; none when empty
  // The largest file the game may write, with the signal that a larger write raises ignored, as a
  // full disk behaves; none when empty.
  std::optional<long> fileSizeLimit;
  // Runs the game as a user that may not write the folder (the "nobody" user when the test is root).
  bool withoutWriteAccess = false;
  // Another copy of the game to run (one the unprivileged user can reach); the built one when empty.
  std::optional<std::filesystem::path> executable;
};

// A running game whose error stream the test collects.
class GameProcess {
 public:
  explicit GameProcess(const GameRunOptions& options);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits for the end; the exit code, or 128 + the signal that ended it.
  int wait();
  // Ends the game at once with SIGKILL and reaps it.
  void kill();
  // Kills the game if it still runs; whether it did.
  bool killIfRunning();
  // What the game wrote on its error stream (complete once wait() returned).
  const std::string& errors() const { return errors_; }

 private:
  pid_t pid_ = -1;
  int errorPipe_ = -1;
  std::string errors_;
  std::optional<int> status_;
};

void writeScript(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace reliability
