// The host services: what a backend may offer of the host around the device, beside the core seam
// (backend.h). Raising the desktop window, hearing quit requests from outside, opening an address
// outside the device, and the channel to other copies of the program. A backend offers them through
// Backend::hostServices(); one that offers none leaves the device alone on the host.
#pragma once

#include <string>
#include <vector>

namespace device {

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

// Each service has a default that does without it, so a backend implements only those its host has
// (the web page opens addresses but has no signals and no other copies).
class HostServices {
 public:
  virtual ~HostServices() = default;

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
};

}  // namespace device
