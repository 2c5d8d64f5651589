// Reading a headless script file lazily, so each action is taken only when the device is idle.
#include "platform/backends/headless/script_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace device {
namespace {

// No script line is anywhere near this long; a file without line ends (such as /dev/zero) fails at
// this bound instead of filling the memory.
constexpr size_t kMaxLineBytes = 4096;

bool isReadable(int fd) {
  pollfd probe{fd, POLLIN, 0};
  return poll(&probe, 1, 0) > 0 && (probe.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

std::unique_ptr<ScriptFile> ScriptFile::open(const std::string& path, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "the script " + path + " is a folder";
    return nullptr;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read the script " + path;
    return nullptr;
  }
  return std::unique_ptr<ScriptFile>(new ScriptFile(path, fd));
}

ScriptFile::ScriptFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {
  std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  folder_ = parent.empty() ? std::string(".") : parent.string();
}

ScriptFile::~ScriptFile() { ::close(fd_); }

ScriptFile::Next ScriptFile::next(ScriptLine& line, int& number, int interruptFd) {
  std::string text;
  for (;;) {
    bool isTooLong = false;
    const Next got = readLine(text, interruptFd, isTooLong);
    if (got != Next::Line) return got;
    ++lineNumber_;
    line = parseScriptLine(text);
    if (isTooLong) {
      line = ScriptLine{};
      line.kind = ScriptLine::Kind::Error;
      line.error = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    }
    if (line.kind != ScriptLine::Kind::Nothing) {
      number = lineNumber_;
      return Next::Line;
    }
  }
}

// One line without its end; the last line of a file may lack one. Waits only in poll, for both the
// script and the interruption. A line past the bound is cut there, with `isTooLong` set.
ScriptFile::Next ScriptFile::readLine(std::string& text, int interruptFd, bool& isTooLong) {
  for (;;) {
    const size_t end = buffer_.find('\n');
    if ((end == std::string::npos ? buffer_.size() : end) > kMaxLineBytes) {
      isTooLong = true;
      text = buffer_.substr(0, kMaxLineBytes);
      return Next::Line;
    }
    if (end != std::string::npos || (atEnd_ && !buffer_.empty())) {
      text = buffer_.substr(0, end);
      buffer_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
      return Next::Line;
    }
    if (atEnd_) return Next::End;
    if (interruptFd >= 0 && isReadable(interruptFd)) return Next::Interrupted;
    pollfd waiting[2] = {{fd_, POLLIN, 0}, {interruptFd, POLLIN, 0}};
    if (poll(waiting, interruptFd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) {
      atEnd_ = true;
      continue;
    }
    if (!(waiting[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char chunk[4096];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) atEnd_ = true;
    else buffer_.append(chunk, static_cast<size_t>(got));
  }
}

std::string ScriptFile::where(int number) const { return path_ + ":" + std::to_string(number); }

}  // namespace device
