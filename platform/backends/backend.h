// The one seam between the device's window system and the outside world: present the screen, wait for
// input, read the clock, sleep. Each backend (desktop window, headless, later the web) implements it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device_types.h"
#include "platform/gdi/surface.h"

namespace device {

// The device's keys: the d-pad, its action key, the two soft keys under the menu bar, Escape, Tab,
// and letters and digits by their upper-case character code.
enum class DeviceKey : uint32_t {
  None = 0,
  Return = 0x0D,
  Escape = 0x1B,
  Tab = 0x09,
  Left = 0x25,
  Up = 0x26,
  Right = 0x27,
  Down = 0x28,
  SoftLeft = 0x70,   // F1
  SoftRight = 0x71,  // F2
};

// Input as the device sees it: the stylus at screen pixels, and keys. A headless script may also
// hand the window system a command that acts through its own user interface (`choose Game/About`).
// Quit means the device is being switched off: the window system asks the program to close.
struct InputEvent {
  enum class Kind { StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, ScriptCommand, Quit };
  Kind kind = Kind::Quit;
  int x = 0;  // screen pixels, for stylus events
  int y = 0;
  DeviceKey key = DeviceKey::None;  // for key events
  std::string text;                 // for script commands: the whole script line
  int scriptLine = 0;               // for script commands: its line number, for error messages
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the given rectangle of the screen surface (the whole screen when rect is null).
  virtual void present(const Surface& screen, const RECT* rect) = 0;
  // Waits at most timeoutMs (negative: without limit) for the next input event. Returns false when the
  // time ran out with no input. Never spins: the wait is the backend's own blocking wait.
  virtual bool waitInput(InputEvent& event, int timeoutMs) = 0;
  // A millisecond clock that never runs backwards.
  virtual uint64_t nowMs() = 0;
  // Lets ms milliseconds pass (the headless backend advances its virtual clock at once).
  virtual void sleepMs(uint32_t ms) = 0;
  // Brings the device's desktop window to the front: another copy of the program, started from the
  // same folder, asked for it. Called on the window system's listener thread, not the program's, so
  // a backend hands the request to its own event loop. Nothing to do without a desktop window.
  virtual void raise() {}
};

}  // namespace device
