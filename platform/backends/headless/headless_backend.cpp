// The headless backend: script-driven input against a virtual clock, and an in-memory screen.
#include "platform/backends/headless/headless_backend.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <poll.h>

#include "platform/backends/headless/png_file.h"

namespace device {
namespace {

InputEvent keyEvent(InputEvent::Kind kind, DeviceKey key) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  return event;
}

InputEvent stylusEvent(InputEvent::Kind kind, int x, int y) {
  InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

bool isReadable(int fd) {
  pollfd probe{fd, POLLIN, 0};
  return fd >= 0 && poll(&probe, 1, 0) > 0;
}

}  // namespace

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight, std::unique_ptr<ScriptFile> script,
                                 FailureHandler onFailure, ScriptCommandRunner runCommand)
    : presented_(screenWidth, screenHeight),
      script_(std::move(script)),
      onFailure_(std::move(onFailure)),
      commandRunner_(std::move(runCommand)) {
  scriptEnded_ = script_ == nullptr;
}

void HeadlessBackend::present(const Surface& screen, const RECT* rect) {
  if (rect == nullptr || screen.width != presented_.width || screen.height != presented_.height) {
    presented_ = screen;
    return;
  }
  int left = std::max<int>(rect->left, 0);
  int top = std::max<int>(rect->top, 0);
  int right = std::min<int>(rect->right, screen.width);
  int bottom = std::min<int>(rect->bottom, screen.height);
  for (int y = top; y < bottom && left < right; ++y) {
    const size_t start = static_cast<size_t>(y) * screen.width + left;
    std::memcpy(presented_.pixels.data() + start, screen.pixels.data() + start, sizeof(Pixel) * (right - left));
  }
}

bool HeadlessBackend::waitInput(InputEvent& event, int timeoutMs) {
  // The deadline is fixed when the call begins: scripted waits that follow one another inside this
  // one call all count against it, so a timer due in the second of two waits still fires in time.
  const uint64_t deadline = timeoutMs >= 0 ? now_ + static_cast<uint64_t>(timeoutMs) : UINT64_MAX;
  for (;;) {
    if (!scriptEnded_ && isReadable(quitFd_)) endScript();
    if (!pending_.empty()) {
      event = pending_.front();
      pending_.pop_front();
      return true;
    }
    if (command_) return handOnCommand();
    if (now_ < waitUntil_) {
      if (deadline <= waitUntil_) {
        now_ = deadline;
        return false;
      }
      now_ = waitUntil_;
    }
    if (scriptEnded_) return timeoutMs != 0 && switchOff(event);
    takeNextLine();
  }
}

// Reads one line and turns it into pending input, a wait, a screenshot or the script's end.
void HeadlessBackend::takeNextLine() {
  ScriptLine line;
  int number = 0;
  if (script_->next(line, number, quitFd_) != ScriptFile::Next::Line) {
    endScript();
    return;
  }
  switch (line.kind) {
    case ScriptLine::Kind::Tap:
      queueTap(line, number);
      break;
    case ScriptLine::Kind::Wheel: queueWheel(line, number); break;
    case ScriptLine::Kind::Key:
      pending_.push_back(keyEvent(InputEvent::Kind::KeyDown, line.key));
      pending_.push_back(keyEvent(InputEvent::Kind::KeyUp, line.key));
      break;
    case ScriptLine::Kind::Wait:
      waitUntil_ = now_ + static_cast<uint64_t>(line.ms);
      break;
    case ScriptLine::Kind::Shot:
      writeShot(line, number);
      break;
    case ScriptLine::Kind::Command:
      command_ = Command{line.text, number};
      break;
    case ScriptLine::Kind::Error:
      fail(script_->where(number) + ": " + line.error);
      break;
    case ScriptLine::Kind::Nothing:
      break;
  }
}

// A tap or wheel off the presented screen fails the run, naming the line.
bool HeadlessBackend::isOnScreen(const ScriptLine& line, int number, const char* command) {
  if (presented_.contains(line.x, line.y)) return true;
  fail(script_->where(number) + ": " + command + " " + std::to_string(line.x) + " " + std::to_string(line.y) +
       " is outside the " + std::to_string(presented_.width) + "x" + std::to_string(presented_.height) + " screen");
  return false;
}

void HeadlessBackend::queueTap(const ScriptLine& line, int number) {
  if (!isOnScreen(line, number, "tap")) return;
  pending_.push_back(stylusEvent(InputEvent::Kind::StylusDown, line.x, line.y));
  pending_.push_back(stylusEvent(InputEvent::Kind::StylusUp, line.x, line.y));
}

void HeadlessBackend::queueWheel(const ScriptLine& line, int number) {
  if (!isOnScreen(line, number, "wheel")) return;
  InputEvent event = stylusEvent(InputEvent::Kind::Wheel, line.x, line.y);
  event.notches = line.notches;
  pending_.push_back(event);
}

void HeadlessBackend::writeShot(const ScriptLine& line, int number) {
  std::filesystem::path path(line.path);
  if (path.is_relative()) path = std::filesystem::path(script_->folder()) / path;
  std::string error;
  if (!writePngFile(presented_, path.string(), error)) fail(script_->where(number) + ": " + error);
}

// The command is taken before it runs and the wait ends right after it, so the runner may wait on this
// backend again (a modal loop), which goes on with the script's next line.
bool HeadlessBackend::handOnCommand() {
  const Command command = std::move(*command_);
  command_.reset();
  if (commandRunner_)
    commandRunner_(command.line, command.number);
  else
    fail(script_->where(command.number) + ": this device carries out no commands: " + command.line);
  return false;
}

bool HeadlessBackend::switchOff(InputEvent& event) {
  if (++quitsAfterEnd_ == kQuitsAfterEnd + 1) {
    std::string where = script_ ? script_->path() + ": " : std::string();
    fail(where + "the program kept waiting for input after the script had ended");
  }
  event = InputEvent{};
  event.kind = InputEvent::Kind::Quit;
  return true;
}

OneCopyChannel* HeadlessBackend::oneCopyChannel() {
  if (!oneCopy_) oneCopy_ = std::make_unique<OneCopySocket>(nullptr);
  return oneCopy_.get();
}

// The rest of the script is not read: the device was switched off from outside, or the script is done.
void HeadlessBackend::endScript() {
  scriptEnded_ = true;
  pending_.clear();
  command_.reset();
  waitUntil_ = now_;
}

// The run cannot go on: the handler normally ends it; if it returns, the script counts as ended.
void HeadlessBackend::fail(const std::string& message) {
  endScript();
  if (onFailure_) onFailure_(message);
}

}  // namespace device
