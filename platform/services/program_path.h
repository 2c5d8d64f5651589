// The program's own device path, as GetModuleFileNameW reports it, and the device options that set it.
#pragma once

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

}  // namespace device
