// A page cannot start programs. The shell hands an address or a file of the program's folder to the
// desktop's opener program as a process of its own; in the page, that one request opens the target in a
// new tab instead, and any other program fails to start.
// FIXME: goes once opening an address is the backend's own business.
#include <spawn.h>

#include <cerrno>
#include <cstring>

#include "platform/backends/web/web_page.h"

extern "C" int posix_spawnp(pid_t* pid, const char* program, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const arguments[], char* const[]) {
  if (program == nullptr || std::strcmp(program, "xdg-open") != 0 || arguments == nullptr || arguments[0] == nullptr ||
      arguments[1] == nullptr)
    return ENOSYS;
  if (!cablora_open_address(arguments[1])) return ENOENT;
  if (pid != nullptr) *pid = 0;
  return 0;
}
