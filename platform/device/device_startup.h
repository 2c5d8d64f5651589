// Starting and ending a run of the device: the log, the program's folder, the screen and the backend.
#pragma once

#include <string>

#include "platform/device/device_options.h"

namespace device {

// Sets up the device the options describe and makes it the running device. Returns 0, or the exit code
// to end with (kBadOptionsExitCode for a folder, script or log that cannot be used,
// kDeviceFailureExitCode when the window cannot be opened) with `error` set.
int startDevice(const DeviceOptions& options, std::string& error);

// Ends the run: logs {"event":"exit","code":N}, switches the device off and closes the log. Returns
// exitCode, or kBadOptionsExitCode for a run that ended well but whose log could not be written.
int finishRun(int exitCode);

}  // namespace device
