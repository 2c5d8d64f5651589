// Opening an address outside the device on a desktop host: the opener program (xdg-open) is started
// with the address as its one argument, never through a command interpreter, and reaped when it ends.
#pragma once

#include <string>

#include "platform/seam/host_services.h"

namespace device {

class ExternalOpener {
 public:
  explicit ExternalOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // Starts the opener with `address` and returns at once: Opened, or Failed when it cannot start. A
  // thread of its own waits for the opener to end, so no finished child is left behind.
  ExternalOpen open(const std::string& address) const;

 private:
  std::string program_;
};

}  // namespace device
