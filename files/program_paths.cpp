// The paths the program derives from its own full path.
#include "files/program_paths.h"

PathBuffer programPath(HINSTANCE module) {
  PathBuffer path;
  return path.takeLength(GetModuleFileNameW(module, path.chars, PathBuffer::Capacity));
}
