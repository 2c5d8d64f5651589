// The user's private folder for the one-copy channel's sockets, made and checked so that another
// user's planted folder, link or socket is never used.
#include "platform/backends/host/private_run_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace device {
namespace {

bool isOwnPrivateFolder(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

}  // namespace

std::string privateRunFolderPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  if (runtime && runtime[0] == '/' && lstat(runtime, &info) == 0 && isOwnPrivateFolder(info))
    return std::string(runtime) + "/cablora";
  const char* temporary = std::getenv("TMPDIR");
  const std::string base = temporary && temporary[0] == '/' ? temporary : "/tmp";
  return base + "/cablora-" + std::to_string(geteuid());
}

int openPrivateRunFolder(const std::string& path, std::string& problem) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    problem = "cannot make " + path;
    return -1;
  }
  // Checked on the opened folder, so what was checked is what is used.
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat info {};
  if (fd >= 0 && fstat(fd, &info) == 0 && isOwnPrivateFolder(info)) return fd;
  if (fd >= 0) close(fd);
  problem = path + " is not a folder of this user's with mode 0700";
  return -1;
}

}  // namespace device
