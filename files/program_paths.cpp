// The paths the program derives from its own full path.
#include "files/program_paths.h"

#include <string>

#include "shell/program_module.h"

PathBuffer programPath() {
  PathBuffer path;
  return path.takeLength(GetModuleFileNameW(instanceHandle, path.chars, PathBuffer::Capacity));
}

PathBuffer& appendText(PathBuffer& path, const char16_t* text) {
  std::u16string joined(path.chars, static_cast<size_t>(path.length));
  joined += text;
  return path.assign(joined.c_str());
}
