// The event log's file: JSON lines, flushed line by line.
#include "platform/device/event_log.h"

namespace device {

bool EventLog::open(const std::string& path, std::string& error) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    error = "cannot write the log " + path;
    return false;
  }
  return true;
}

void EventLog::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void EventLog::write(const JsonObject& event) {
  if (file_ == nullptr) return;
  std::string line = event.text() + "\n";
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

EventLog& eventLog() {
  static EventLog log;
  return log;
}

JsonObject logEvent(std::string_view name) { return JsonObject().add("event", name); }

}  // namespace device
