// The device's event log: one JSON object per line, written by the device's own objects (message boxes,
// menus, windows, shell execution, the end of the run) when the device was started with --log FILE.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/services/json_object.h"

namespace device {

class EventLog {
 public:
  EventLog() = default;
  ~EventLog() { close(); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Starts a new log file (an existing one is replaced). False, with `error` set, when it cannot be
  // written.
  bool open(const std::string& path, std::string& error);
  void close();
  bool isOpen() const { return file_ != nullptr; }
  // True when a line could not be written since the log was opened (it was said on stderr).
  bool hasFailed() const { return failed_; }

  // Writes the object as one line. Each line is flushed at once, so a run that fails or is killed
  // still leaves every event before it. Without an open log this does nothing.
  void write(const JsonObject& event);

 private:
  void reportFailure();

  std::FILE* file_ = nullptr;
  std::string path_;
  bool failed_ = false;
};

// The running device's one log (defined with the Device); writing to it is always allowed.
EventLog& eventLog();

// A log record that starts with its kind: {"event":"<name>", ...}
JsonObject logEvent(std::string_view name);

}  // namespace device
