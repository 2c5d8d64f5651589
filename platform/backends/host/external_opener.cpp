// Starting the host's opener program with an argument vector, and reaping it.
#include "platform/backends/host/external_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace device {

ExternalOpen ExternalOpener::open(const std::string& address) const {
  // An address that starts with '-' would read as an option of the opener; the device's shell gives
  // only absolute paths and addresses with a scheme, so this is a guard, not a rule.
  if (address.empty() || address[0] == '-') return ExternalOpen::Failed;
  std::vector<char*> arguments{const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
    return ExternalOpen::Failed;
  // The opener usually hands the address on and ends at once; the program must not wait for it.
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return ExternalOpen::Opened;
}

}  // namespace device
