// The core of the seam between the device and the outside world: showing the screen, waiting for
// input, the clock and sleeping. Every backend (desktop window, headless, web) implements it, and nothing
// above it knows which one runs. What a backend may offer of the host besides (raising the window, quit
// requests, opening addresses outside, other copies of the program) is a second interface of its own,
// HostServices (host_services.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Input as the device sees it: the stylus at screen pixels, and keys; a script's commands are no input
// (a backend hands them on through script_commands.h). Quit means the device is being switched off:
// the window system asks the program to close. Wheel is a turn of a mouse wheel over screen pixel
// (x, y), by `notches` whole notches.
struct InputEvent {
  enum class Kind { StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, Quit, Wheel };
  Kind kind = Kind::Quit;
  int x = 0;  // screen pixels, for stylus and wheel events
  int y = 0;
  int notches = 0;  // for wheel events: positive turned away from the user (towards the top), negative towards
  DeviceKey key = DeviceKey::None;  // for key events
};

class HostServices;

// The core: what every backend implements, and all that the device needs of one to run.
class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the given rectangle of the screen surface (the whole screen when rect is null).
  virtual void present(const Surface& screen, const RECT* rect) = 0;
  // Waits at most timeoutMs (negative: without limit) for the next input event. Returns false when no
  // event came: the time ran out, or the wait ended early after handing a script command on through
  // its own path (script_commands.h). Never spins: the wait is the backend's own blocking wait.
  virtual bool waitInput(InputEvent& event, int timeoutMs) = 0;
  // A millisecond clock that never runs backwards.
  virtual uint64_t nowMs() = 0;
  // Lets ms milliseconds pass (the headless backend advances its virtual clock at once).
  virtual void sleepMs(uint32_t ms) = 0;
  // The menu bar now shown has these buttons, soft key by soft key (F1's first); none when no bar is
  // shown. Part of what the device shows, as present is: a backend with soft-key buttons of its own
  // beside the screen labels them so; the others show nothing more (the default).
  virtual void showSoftKeyLabels(const std::vector<std::u16string>& /*labels*/) {}

  // The host services this backend offers, or null when it offers none (the default). They live as
  // long as the backend.
  virtual HostServices* hostServices() { return nullptr; }
};

}  // namespace device
