// The event log's file: JSON lines, flushed line by line.
#include "platform/device/event_log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace device {

// Some files open for writing but take nothing (kernel files such as /proc/version): an empty write
// finds that out before the run starts, without putting anything in the log.
bool EventLog::open(const std::string& path, std::string& error) {
  close();
  failed_ = false;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr || ::write(fileno(file_), "", 0) < 0) {
    error = "cannot write the log " + path + ": " + std::strerror(errno);
    close();
    return false;
  }
  path_ = path;
  return true;
}

void EventLog::close() {
  if (file_ != nullptr && std::fclose(file_) != 0) reportFailure();
  file_ = nullptr;
}

void EventLog::write(const JsonObject& event) {
  if (file_ == nullptr) return;
  std::string line = event.text() + "\n";
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) reportFailure();
}

// Said once: a run whose log is cut short must not look like a complete one.
void EventLog::reportFailure() {
  if (failed_) return;
  failed_ = true;
  std::fprintf(stderr, "cablora: cannot write the log %s: %s\n", path_.c_str(), std::strerror(errno));
}

JsonObject logEvent(std::string_view name) { return JsonObject().add("event", name); }

}  // namespace device
