// Where the shipped, read-only data lies (the puzzle packs and the page about more puzzles): found at
// run time beside the executable, so an installed copy works from any prefix.
#pragma once

#include <string>

namespace device {

// The shared data folder as a host path: the source tree's data folder for an executable inside the
// build tree, otherwise `<prefix>/share/cablora` for an executable in `<prefix>/bin` (the path from
// the executable's folder is fixed by the build, so a prefix that was moved as a whole still works).
// Empty when that folder does not exist.
std::string sharedDataFolder();

}  // namespace device
