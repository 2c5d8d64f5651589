// The paths the program derives from its own full path.
#include "files/program_paths.h"

#include "shell/program_module.h"

PathBuffer programPath() {
  PathBuffer path;
  return path.takeLength(GetModuleFileNameW(instanceHandle, path.chars, PathBuffer::Capacity));
}
