// One line of a headless device script, parsed: what the scripted user does next (tap, key, wait,
// screenshot, or a command for the window system).
#pragma once

#include <string>
#include <string_view>

#include "platform/seam/backend.h"

namespace device {

struct ScriptLine {
  enum class Kind {
    Nothing,  // a blank line or a comment
    Tap,      // tap X Y: the stylus goes down and up at screen pixel (x, y)
    Key,      // key NAME: the key goes down and up
    Wheel,    // wheel X Y NOTCHES: the mouse wheel turns over screen pixel (x, y); negative is towards the user
    Wait,     // wait MS: MS milliseconds of device time pass
    Shot,     // shot FILE.png: the screen as it stands is written as a PNG file
    Command,  // any other command word: handed to the window system as it stands (choose ...)
    Error,    // a line that cannot be understood; `error` says why
  };
  Kind kind = Kind::Nothing;
  int x = 0;
  int y = 0;
  DeviceKey key = DeviceKey::None;
  int ms = 0;
  int notches = 0;    // for wheel
  std::string path;   // for shot, as written in the script
  std::string text;   // for commands: the line without surrounding blanks
  std::string error;  // for errors
};

// Parses one line (without its line end; a trailing carriage return is ignored).
ScriptLine parseScriptLine(std::string_view line);

// The device key that a script names: RETURN LEFT RIGHT UP DOWN ESCAPE TAB F1 F2, or a single letter
// or digit. Case does not matter. DeviceKey::None for anything else.
DeviceKey scriptKeyNamed(std::string_view name);

}  // namespace device
