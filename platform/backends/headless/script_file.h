// A headless device script on disk, read one line at a time as the device asks for the next action.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/headless/script_line.h"

namespace device {

class ScriptFile {
 public:
  // Opens the script; null (with `error` set) when the file cannot be read. The script may be a pipe
  // that another program writes as the run goes on.
  static std::unique_ptr<ScriptFile> open(const std::string& path, std::string& error);
  ~ScriptFile();
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  enum class Next { Line, End, Interrupted };
  // The next line that does something, with its number (1-based) in `number`. Blank lines and comments
  // are skipped; a line longer than 4096 bytes is an Error line. At the end of the script, End. While it waits for a line of a pipe, the descriptor
  // `interruptFd` (when not negative) becoming readable ends the wait with Interrupted.
  Next next(ScriptLine& line, int& number, int interruptFd = -1);

  const std::string& path() const { return path_; }
  // The folder that relative file names in the script start from.
  const std::string& folder() const { return folder_; }
  // Where a line is, for messages: "path:number".
  std::string where(int number) const;

 private:
  ScriptFile(std::string path, int fd);
  Next readLine(std::string& text, int interruptFd, bool& isTooLong);

  std::string path_;
  std::string folder_;
  int fd_;
  std::string buffer_;  // read but not yet taken
  bool atEnd_ = false;
  int lineNumber_ = 0;
};

}  // namespace device
