// The emulated device's options on the command line (screen, scale, folder, headless run, script, log).
// They configure the device, not the program.
#pragma once

#include <string>
#include <vector>

namespace device {

struct DeviceOptions {
  int screenWidth = 240;
  int screenHeight = 320;
  int scale = 0;            // the desktop window's whole-number enlargement; 0: the largest that fits
  std::string folder;       // the program's folder; empty: the executable's folder
  bool isHeadless = false;  // no window: an in-memory screen, a virtual clock, input from the script
  std::string scriptPath;   // the headless script; empty: no input at all
  std::string logPath;      // the event log (JSON lines); empty: no log
};

// The smallest and largest screen side the device accepts.
inline constexpr int kMinScreenSide = 32;
inline constexpr int kMaxScreenSide = 4096;
// The largest scale the option takes; the window then keeps to what fits the display.
inline constexpr int kMaxScale = 16;

struct ParsedOptions {
  enum class Action { Run, ShowHelp, ShowVersion, Fail };
  Action action = Action::Run;
  DeviceOptions options;
  std::string error;  // for Fail: what is wrong, in one sentence
};

// Parses the arguments after the executable's name. Each option's value follows it as the next
// argument or after '=' (--scale 3, --scale=3). A script implies a headless run.
ParsedOptions parseDeviceOptions(const std::vector<std::string>& arguments);

// The text that --help prints.
std::string deviceUsage();

}  // namespace device
