// A page cannot start programs: the one call that would start one fails here, as it would on a device
// without the program, and the shell reports the request as not carried out.
// FIXME: goes once opening an address is the backend's own business.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
