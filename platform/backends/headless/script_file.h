// A headless device script on disk, read one line at a time as the device asks for the next action.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "platform/backends/headless/script_line.h"

namespace device {

class ScriptFile {
 public:
  // Opens the script; null (with `error` set) when the file cannot be read.
  static std::unique_ptr<ScriptFile> open(const std::string& path, std::string& error);

  // The next line that does something, with its number (1-based) in `number`. Blank lines and comments
  // are skipped. At the end of the script, returns false.
  bool next(ScriptLine& line, int& number);

  const std::string& path() const { return path_; }
  // The folder that relative file names in the script start from.
  const std::string& folder() const { return folder_; }
  // Where a line is, for messages: "path:number".
  std::string where(int number) const;

 private:
  ScriptFile(std::string path, std::ifstream stream);

  std::string path_;
  std::string folder_;
  std::ifstream stream_;
  int lineNumber_ = 0;
};

}  // namespace device
