// A running game process with a pipe for its script.
#include "e2e/game_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/game_spawn.h"

namespace e2e {
namespace {

// Generous: the machine is shared and slow at times; these bound a failure, they time nothing.
constexpr int kPatienceSteps = 3000;
constexpr auto kStep = std::chrono::milliseconds(10);

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& folder, const std::filesystem::path& scriptPath,
                         const std::filesystem::path& logPath)
    : errorPath_(logPath.string() + ".errors") {
  if (mkfifo(scriptPath.c_str(), 0600) != 0) return;
  // Read and write: holding the pipe's write end open makes the game wait for lines instead of
  // reading its end; opening it this way never blocks.
  scriptFd_ = open(scriptPath.c_str(), O_RDWR | O_CLOEXEC);
  std::vector<std::string> arguments = {CABLORA_EXECUTABLE, "--script", scriptPath.string(), "--log", logPath.string()};
  if (!folder.empty()) arguments.insert(arguments.end(), {"--folder", folder.string()});
  pid_ = support::spawnGame(arguments, errorPath_);
}

GameProcess::~GameProcess() {
  endScript();
  if (pid_ > 0 && !hasExited_ && awaitExit() == -1 && !hasExited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void GameProcess::send(const std::string& line) {
  const std::string text = line + "\n";
  if (scriptFd_ >= 0) static_cast<void>(write(scriptFd_, text.data(), text.size()));
}

void GameProcess::endScript() {
  if (scriptFd_ >= 0) close(scriptFd_);
  scriptFd_ = -1;
}

bool GameProcess::awaitFile(const std::filesystem::path& path) {
  for (int i = 0; i < kPatienceSteps; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(kStep);
  }
  return false;
}

bool GameProcess::hasEnded() {
  if (hasExited_) return true;
  if (pid_ <= 0) return true;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) hasExited_ = true;
  return hasExited_;
}

int GameProcess::awaitExit() {
  for (int i = 0; i < kPatienceSteps && !hasEnded(); ++i) std::this_thread::sleep_for(kStep);
  if (!hasExited_) return -1;
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string GameProcess::errors() const {
  std::ifstream in(errorPath_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace e2e
