// The program's own device path, as GetModuleFileNameW reports it, and the device options that set it.
#pragma once

#include <optional>
#include <string>

namespace device {

// The program's folder, as a host folder (the device option --folder). By default it is the folder of
// the running executable.
void setProgramFolder(const std::string& hostFolder);
// The program's file name inside its folder (UTF-8). By default the running executable's file name.
void setProgramName(const std::string& name);

// The running executable's host path (UTF-8), from the host's own record of it.
std::string executableHostPath();

// "<program folder as a device path>\<program name>".
std::u16string programDevicePath();

// Why a host folder cannot be the program's folder on this device: its path holds a character that
// device paths give a meaning of their own (a backslash, a star, a question mark), or the program's
// path there, or its settings file's (the program's name with ".cfg"), would not fit the device's
// paths (MAX_PATH characters with the terminator). nullopt when it can.
std::optional<std::string> programPathProblem(const std::string& hostFolder);

}  // namespace device
