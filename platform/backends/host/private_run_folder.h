// The folder that only this user can reach, where the one-copy channel keeps its sockets: no other
// user may create, replace or read anything there.
#pragma once

#include <string>

namespace device {

// Where the folder lies: "$XDG_RUNTIME_DIR/cablora" when XDG_RUNTIME_DIR is a folder of this user's
// with mode 0700, else "${TMPDIR:-/tmp}/cablora-UID".
std::string privateRunFolderPath();

// Makes the folder when it is missing (mode 0700) and opens it. The opened folder must be a real folder
// (not a link), owned by this user, with mode 0700; otherwise -1, with `problem` saying why in a few
// words. The descriptor also serves as the lock under which copies settle who answers for a folder.
int openPrivateRunFolder(const std::string& path, std::string& problem);

}  // namespace device
