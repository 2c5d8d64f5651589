// Reading a headless script file lazily, so each action is taken only when the device is idle.
#include "platform/backends/headless/script_file.h"

#include <filesystem>

namespace device {

std::unique_ptr<ScriptFile> ScriptFile::open(const std::string& path, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "the script " + path + " is a folder";
    return nullptr;
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    error = "cannot read the script " + path;
    return nullptr;
  }
  return std::unique_ptr<ScriptFile>(new ScriptFile(path, std::move(stream)));
}

ScriptFile::ScriptFile(std::string path, std::ifstream stream) : path_(std::move(path)), stream_(std::move(stream)) {
  std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  folder_ = parent.empty() ? std::string(".") : parent.string();
}

bool ScriptFile::next(ScriptLine& line, int& number) {
  std::string text;
  while (std::getline(stream_, text)) {
    ++lineNumber_;
    line = parseScriptLine(text);
    if (line.kind != ScriptLine::Kind::Nothing) {
      number = lineNumber_;
      return true;
    }
  }
  return false;
}

std::string ScriptFile::where(int number) const { return path_ + ":" + std::to_string(number); }

}  // namespace device
