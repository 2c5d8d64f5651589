// Whole-file rewrites of the device's files: the new bytes go to a temporary file beside the old one,
// which takes the old one's name only when every write succeeded, so a crash, a kill or a full disk
// leaves either the old file or the new one, never a torn one.
#pragma once

#include <string>
#include <string_view>

namespace device {

// A rewrite in progress: the host file it replaces and the temporary file that holds the new bytes.
struct FileReplacement {
  std::string targetPath;
  std::string temporaryPath;
  bool writeFailed = false;
};

// Opens a temporary file for a rewrite of `targetPath` (read and write when `read` is set, else write
// only) and fills `replacement`. Leftovers of rewrites that a crash cut short are removed first. An
// existing target must itself be open for writing, so a file the host refuses to write stays refused.
// Returns the descriptor, or -1 with errno set.
int openReplacement(const std::string& targetPath, bool read, FileReplacement& replacement);

// Ends a rewrite and closes `descriptor`: after successful writes the temporary file is flushed to
// the disk and renamed over the target, and the folder is flushed; after a failed write (or when any
// of those steps fails) the temporary file is removed and the target keeps its old bytes. True when
// the new bytes took the target's place.
bool finishReplacement(int descriptor, const FileReplacement& replacement);

// Ends a rewrite like finishReplacement, but gives the new file the target's name only when no file
// has it yet, atomically: a target that exists (made meanwhile by another process, say) is kept. True
// when the target exists in the end, whichever file it is.
bool finishCreation(int descriptor, const FileReplacement& replacement);

// Removes the temporary file without touching the target, and closes `descriptor`.
void abandonReplacement(int descriptor, const FileReplacement& replacement);

// The start of every temporary file name of a rewrite of the host file named `targetName`: a dot and
// a hash of the name, whatever its length (".0123456789abcdef.").
std::string replacementNamePrefix(std::string_view targetName);

// Whether a host file name is that of a rewrite's temporary file; folder searches never report them.
bool isReplacementName(std::string_view hostName);

}  // namespace device
