// A run of the real game as a process of its own that the test keeps talking to while it runs: its
// script is a pipe the test writes line by line, so the game waits (blocked, not spinning) for the
// test's next line, and the test can signal it or start other copies meanwhile.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class GameProcess {
 public:
  // Starts the game on `folder` with its log in `logPath`, its script being a new pipe `scriptPath`.
  // An empty `folder` gives no folder option: the game plays in the player's folder that the
  // environment names.
  GameProcess(const std::filesystem::path& folder, const std::filesystem::path& scriptPath,
              const std::filesystem::path& logPath);
  // A process still running is switched off by ending its script, then reaped.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool isStarted() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Hands the game one script line.
  void send(const std::string& line);
  // Ends the script: the game reads its end at its next wait.
  void endScript();
  // Waits (bounded: a stuck game fails the test instead of hanging it) until `path` exists.
  static bool awaitFile(const std::filesystem::path& path);
  // The process's exit code once it has ended (waiting for it, bounded); -1 when it was killed by a
  // signal or does not end.
  int awaitExit();
  // Whether it has ended already (reaping it if so), without waiting.
  bool hasEnded();
  std::string errors() const;

 private:
  pid_t pid_ = -1;
  int scriptFd_ = -1;
  int status_ = 0;
  bool hasExited_ = false;
  std::filesystem::path errorPath_;
};

}  // namespace e2e
