// Parsing the device's command line into DeviceOptions, with a message for every mistake.
#include "platform/device/device_options.h"

#include <charconv>
#include <string_view>

namespace device {
namespace {

// The first character must be a digit because from_chars would accept a minus sign. The end check
// turns down "240px", and a number too large for int comes back as an error. The value may already
// be written when this returns false ("240px" leaves 240), so callers use it only on true.
bool parseNumber(std::string_view text, int& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool parseScreen(std::string_view text, DeviceOptions& options, std::string& error) {
  // Splits at the first 'x': "240x320" gives 240 and 320, while "240x320x2" leaves "320x2" as the
  // height, which parseNumber refuses.
  size_t cross = text.find('x');
  int width = 0;
  int height = 0;
  if (cross == std::string_view::npos || !parseNumber(text.substr(0, cross), width) ||
      !parseNumber(text.substr(cross + 1), height)) {
    error = "--screen takes a size as WIDTHxHEIGHT, such as 240x320, not '" + std::string(text) + "'";
    return false;
  }
  if (width < kMinScreenSide || height < kMinScreenSide || width > kMaxScreenSide || height > kMaxScreenSide) {
    error = "--screen " + std::string(text) + ": each side must be from " + std::to_string(kMinScreenSide) +
            " to " + std::to_string(kMaxScreenSide) + " pixels";
    return false;
  }
  // Written only once both sides have passed, so a refused size leaves the options as they were.
  options.screenWidth = width;
  options.screenHeight = height;
  return true;
}

bool parseScale(std::string_view text, DeviceOptions& options, std::string& error) {
  int scale = 0;
  if (!parseNumber(text, scale) || scale < 1 || scale > kMaxScale) {
    error = "--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + std::string(text) + "'";
    return false;
  }
  options.scale = scale;
  return true;
}

// These names must match the ones applyValue handles: a name added only here would be accepted and
// its value dropped without a message.
bool takesValue(std::string_view name) {
  return name == "--screen" || name == "--scale" || name == "--folder" || name == "--script" || name == "--log";
}

bool applyValue(std::string_view name, const std::string& value, DeviceOptions& options, std::string& error) {
  if (name == "--screen") return parseScreen(value, options, error);
  if (name == "--scale") return parseScale(value, options, error);
  // Reached by "--folder=" or an empty argument; the two options above report an empty value in
  // their own parsers.
  if (value.empty()) {
    error = std::string(name) + " takes a non-empty value";
    return false;
  }
  if (name == "--folder") options.folder = value;
  if (name == "--log") options.logPath = value;
  if (name == "--script") {
    options.scriptPath = value;
    // Nothing here sets this back to false, so --script and --headless may come in either order.
    options.isHeadless = true;
  }
  return true;
}

ParsedOptions failed(std::string error) {
  ParsedOptions parsed;
  parsed.action = ParsedOptions::Action::Fail;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

// Reads from left to right and stops at the first help, version or mistake: "--help --bogus" shows
// the help, "--bogus --help" fails. A repeated option takes its last value.
ParsedOptions parseDeviceOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") return ParsedOptions{ParsedOptions::Action::ShowHelp, {}, {}};
    if (argument == "--version") return ParsedOptions{ParsedOptions::Action::ShowVersion, {}, {}};
    if (argument == "--headless") {
      parsed.options.isHeadless = true;
      continue;
    }
    // Only the first '=' separates, so "--log=a=b" names the file "a=b". Without one, substr up to
    // npos keeps the whole argument as the name.
    size_t equals = argument.find('=');
    std::string_view name = argument.substr(0, equals);
    if (!takesValue(name)) return failed("unknown option '" + std::string(argument) + "'");
    std::string value;
    if (equals != std::string_view::npos) {
      value = std::string(argument.substr(equals + 1));
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // Advancing i here keeps the value from being read as an option next. A following argument
      // that starts with "--" is not taken as a value, so such a value has to be given with '='.
      value = arguments[++i];
    } else {
      return failed(std::string(name) + " needs a value");
    }
    std::string error;
    if (!applyValue(name, value, parsed.options, error)) return failed(error);
  }
  return parsed;
}

std::string deviceUsage() {
  // The sizes and limits in this text are typed out, not built from the constants the parsers
  // check, so a change to either must be made in both.
  return "Usage: cablora [device options]\n"
         "Runs Cablora on an emulated pocket device, in a desktop window or headless.\n"
         "\n"
         "  --screen WxH    the device's screen size in pixels (default 240x320)\n"
         "  --scale N       enlarge the desktop window N times, 1 to 16 (default: the\n"
         "                  largest that fits the display; a larger N is reduced to it)\n"
         "  --folder DIR    the program's folder: data files, progress and settings\n"
         "                  (default: ~/.local/share/cablora, or under $XDG_DATA_HOME)\n"
         "  --headless      run without a window: in-memory screen, virtual clock\n"
         "  --script FILE   drive a headless run with a script (implies --headless)\n"
         "  --log FILE      write the device's events as JSON lines to FILE\n"
         "  --help          show this text\n"
         "  --version       show the version\n"
         "\n"
         "Exit codes: the program's own; 2 for bad options; 3 when the device cannot run\n"
         "(no display, or a script line fails). See docs/device.md.\n";
}

}  // namespace device
