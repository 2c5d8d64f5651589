// The one seam between the device and the outside world. Every effect outside the process goes through
// it: showing the screen, waiting for input, the clock, sleeping, raising the window, opening an address
// outside the device, and finding another copy of the program. Each backend (desktop window, headless,
// web) implements it; nothing above it knows which one runs.
#pragma once

#include <cstdint>
#include <memory>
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

// Input as the device sees it: the stylus at screen pixels, and keys. A headless script may also
// hand the window system a command that acts through its own user interface (`choose Game/About`).
// Quit means the device is being switched off: the window system asks the program to close.
// Wheel is a turn of a mouse wheel over screen pixel (x, y), by `notches` whole notches.
struct InputEvent {
  enum class Kind { StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, ScriptCommand, Quit, Wheel };
  Kind kind = Kind::Quit;
  int x = 0;  // screen pixels, for stylus and wheel events
  int y = 0;
  int notches = 0;  // for wheel events: positive turned away from the user (towards the top), negative towards
  DeviceKey key = DeviceKey::None;  // for key events
  std::string text;                 // for script commands: the whole script line
  int scriptLine = 0;               // for script commands: its line number, for error messages
};

// What became of a request to open an address outside the device.
enum class ExternalOpen {
  Opened,  // handed to the platform's opener (a browser, a file viewer, a new tab)
  Failed,  // the opener could not be started
  Logged,  // this device opens nothing outside; the request was only recorded
};

// A top-level window of one copy of the program, as other copies may look for it: its class name
// folded to one letter case (class names ignore case) and its title, both UTF-8.
struct CopyWindow {
  std::string foldedClass;
  std::string title;
};

// One copy of the program per program folder: copies started from the same folder find each other
// through this channel. `folderKey` names the program folder (the same text in every copy).
class OneCopyChannel {
 public:
  virtual ~OneCopyChannel() = default;
  // Whether another copy runs for the folder and has a window whose class matches `foldedClass` and
  // whose title matches `title` (an absent one matches any). A copy that has just started but has no
  // window yet is waited for briefly, so that two copies started together never both find nothing.
  virtual bool otherCopyHasWindow(const std::string& folderKey, const std::string* foldedClass,
                                  const std::string* title) = 0;
  // Asks the other copy of the folder to bring its window to the front; false when none answers.
  virtual bool raiseOtherCopy(const std::string& folderKey) = 0;
  // This copy's top-level windows now; other copies of the folder see them from then on. An empty
  // list ends this copy's part: it no longer answers.
  virtual void publishWindows(const std::string& folderKey, const std::vector<CopyWindow>& windows) = 0;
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
  // same folder, asked for it. May be called on another thread than the program's, so a backend hands
  // the request to its own event loop. Nothing to do without a desktop window.
  virtual void raise() {}
  // From now on, the descriptor fd becoming readable (the device was asked from outside to switch
  // off: a signal) is a Quit input at the next wait. The backend only watches it; it never reads it.
  virtual void watchQuitRequests(int /*fd*/) {}
  // Opens `address` outside the device: an http(s) or mailto address, or an absolute host file path.
  // The address has been checked by the device's shell; the backend never hands it to a command
  // interpreter. Without an opener (the default) the request is only recorded.
  virtual ExternalOpen openExternally(const std::string& /*address*/) { return ExternalOpen::Logged; }
  // The channel to other copies of the program, or null where there is none (each copy runs alone).
  virtual OneCopyChannel* oneCopyChannel() { return nullptr; }
  // The menu bar now shown has these buttons, soft key by soft key (F1's first); none when no bar is
  // shown. A backend with soft-key buttons of its own beside the screen labels them so; others need not.
  virtual void showSoftKeyLabels(const std::vector<std::u16string>& /*labels*/) {}
};

}  // namespace device
