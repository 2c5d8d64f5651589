// Shell execution: which addresses the device opens outside itself, and what it hands the backend.
#pragma once

#include <string>

namespace device {

// What a ShellExecuteEx target is: a web or mail address; a file the device may show (a file of the
// program's folder, or a page of the shared data folder), named by a device path, a file:// address
// or a bare file name; or something the device refuses to open.
enum class ShellTargetKind { Web, Mail, ProgramFile, Refused };

struct ShellTarget {
  ShellTargetKind kind = ShellTargetKind::Refused;
  std::string argument;  // what the backend opens: the address, or the file's absolute host path (UTF-8)
};

// A bare file name (no folder, no scheme) is looked for in the program's folder, then in the shared
// data folder, the way a pocket shell looks for a name without a folder in its system folder; so a
// build can name a page it ships without knowing where it is installed.
ShellTarget classifyShellTarget(const std::u16string& target);

}  // namespace device
