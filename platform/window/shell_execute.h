// Shell execution: which addresses the device hands to the desktop's opener, and the opener itself.
#pragma once

#include <optional>
#include <string>

namespace device {

// What a ShellExecuteEx target is: a web or mail address, a file of the program's folder (a device
// path), or something the device refuses to open.
enum class ShellTargetKind { Web, Mail, ProgramFile, Refused };

struct ShellTarget {
  ShellTargetKind kind = ShellTargetKind::Refused;
  std::string argument;  // what the opener is given: the address, or the file's host path (UTF-8)
};

ShellTarget classifyShellTarget(const std::u16string& target);

// The program that opens targets on the desktop. By default "xdg-open" on the desktop device and
// none on the headless one, where targets are only logged. Tests put a program of their own in its
// place; nullopt brings the default back, an empty text means none.
void setShellOpener(std::optional<std::string> program);

}  // namespace device
