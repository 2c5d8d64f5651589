// Whole-file rewrites through a temporary file beside the target, renamed into place on success.
#include "platform/services/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace device {
namespace {

// Temporary names are hidden (a leading dot), short whatever the target's length, so one always fits
// where the target's name fits, and end in a suffix that no data file's pattern matches:
// ".HASH.TOKEN.rewrite~", where HASH stands for the target's name, so the clean-up of one target's
// leftovers leaves other files' alone.
constexpr std::string_view kSuffix = ".rewrite~";

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string temporaryPrefix(const std::string& targetPath) {
  std::string folder = folderOf(targetPath);
  return (folder == "/" ? "/" : folder + "/") + replacementNamePrefix(nameOf(targetPath));
}

// The path a symbolic link at `path` names, taken from the link's own folder when it is relative.
std::optional<std::string> linkTarget(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) return std::nullopt;
  const std::string text(target, static_cast<size_t>(length));
  return text[0] == '/' ? text : folderOf(path) + "/" + text;
}

// A rewrite through a symbolic link rewrites the file the link points to, as an in-place write did,
// and keeps the link; a link to a file not there yet makes that file. A loop of links is left as it
// is, so the rewrite fails at its first open.
std::string followLink(const std::string& path) {
  constexpr int kMostLinks = 40;  // the host's own bound on links in one path
  std::string current = path;
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    char resolved[PATH_MAX];
    if (realpath(current.c_str(), resolved)) return resolved;
    const std::optional<std::string> target = linkTarget(current);
    if (!target) return path;
    current = *target;
  }
  return path;
}

// Whether `name` is a temporary file of a rewrite of the target named `targetName`.
bool isTemporaryOf(std::string_view name, const std::string& targetName) {
  return isReplacementName(name) && name.starts_with(replacementNamePrefix(targetName));
}

// A rewrite holds a lock on its temporary file while it is open, so only the leftovers of a process
// that died are removed, never the file of a rewrite still in progress.
void removeLeftovers(const std::string& targetPath) {
  std::string folder = folderOf(targetPath), target = nameOf(targetPath);
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  while (dirent* entry = readdir(listing)) {
    if (!isTemporaryOf(entry->d_name, target)) continue;
    std::string path = (folder == "/" ? "/" : folder + "/") + entry->d_name;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
  }
  closedir(listing);
}

// The target, when it exists, must open for writing: a file the host protects stays protected.
bool targetIsWritable(const std::string& targetPath) {
  int fd = open(targetPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd >= 0) {
    close(fd);
    return true;
  }
  return errno == ENOENT;
}

// The new file keeps the old one's permissions.
void copyPermissions(const std::string& targetPath, int fd) {
  struct stat info {};
  if (stat(targetPath.c_str(), &info) == 0) fchmod(fd, info.st_mode & 07777);
}

// Another process's clean-up may take a file for a leftover in the moment between its creation and
// its lock, and remove it: the file is ours only when this process holds the lock and the name is
// still the file's.
bool isLockedUnderItsName(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

int createTemporary(const std::string& targetPath, bool read, std::string& temporaryPath) {
  // The process's, not the device's: a name must never come again in this process, not even for a
  // device started after another one, whose temporary file may still lie in the same folder.
  static unsigned counter = 0;
  int mode = (read ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char token[32];
    std::snprintf(token, sizeof token, "%x-%x", static_cast<unsigned>(getpid()), counter++);
    temporaryPath = temporaryPrefix(targetPath) + token + std::string(kSuffix);
    int fd = open(temporaryPath.c_str(), mode, 0644);
    if (fd < 0 && errno != EEXIST) return -1;
    if (fd >= 0 && isLockedUnderItsName(fd, temporaryPath)) return fd;
    if (fd >= 0) close(fd);
  }
  return -1;
}

void flushFolder(const std::string& path) {
  int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool flushAndClose(int descriptor, const FileReplacement& replacement) {
  bool flushed = !replacement.writeFailed && fsync(descriptor) == 0;
  return close(descriptor) == 0 && flushed;
}

// `lockHolder` shares the temporary file's lock and is closed only once the file has its final name
// (or is gone): until then another process's clean-up of leftovers must not take it for one.
void settle(int lockHolder, const FileReplacement& replacement, bool isInPlace) {
  if (isInPlace) flushFolder(replacement.targetPath);
  else unlink(replacement.temporaryPath.c_str());
  if (lockHolder >= 0) close(lockHolder);
}

// True when the target exists afterwards, the new file's or one made first by another process. A file
// system without hard links gets a rename when the name is free, where only one process runs anyway:
// the web page's in-memory one answers EMLINK (a fresh temporary file has a single link, so a real
// file system never says that here).
bool linkWithoutReplacing(const FileReplacement& replacement) {
  if (link(replacement.temporaryPath.c_str(), replacement.targetPath.c_str()) == 0 || errno == EEXIST) return true;
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EMLINK) return false;
  struct stat existing {};
  if (lstat(replacement.targetPath.c_str(), &existing) == 0) return true;
  return rename(replacement.temporaryPath.c_str(), replacement.targetPath.c_str()) == 0;
}

}  // namespace

std::string replacementNamePrefix(std::string_view targetName) {
  uint64_t hash = 1469598103934665603ull;  // 64-bit FNV-1a
  for (unsigned char c : targetName) hash = (hash ^ c) * 1099511628211ull;
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, ".%016llx.", static_cast<unsigned long long>(hash));
  return prefix;
}

bool isReplacementName(std::string_view hostName) {
  return hostName.size() > 1 + kSuffix.size() && hostName[0] == '.' && hostName.ends_with(kSuffix);
}

int openReplacement(const std::string& targetPath, bool read, FileReplacement& replacement) {
  replacement.targetPath = followLink(targetPath);
  replacement.writeFailed = false;
  if (!targetIsWritable(replacement.targetPath)) return -1;
  removeLeftovers(replacement.targetPath);
  int fd = createTemporary(replacement.targetPath, read, replacement.temporaryPath);
  if (fd >= 0) copyPermissions(replacement.targetPath, fd);
  return fd;
}

bool finishReplacement(int descriptor, const FileReplacement& replacement) {
  const int lockHolder = dup(descriptor);
  bool isInPlace = flushAndClose(descriptor, replacement) &&
                   rename(replacement.temporaryPath.c_str(), replacement.targetPath.c_str()) == 0;
  settle(lockHolder, replacement, isInPlace);
  return isInPlace;
}

bool finishCreation(int descriptor, const FileReplacement& replacement) {
  const int lockHolder = dup(descriptor);
  // link(2) never replaces: a target that another process made meanwhile stays as it is.
  bool isInPlace = flushAndClose(descriptor, replacement) && linkWithoutReplacing(replacement);
  unlink(replacement.temporaryPath.c_str());
  settle(lockHolder, replacement, isInPlace);
  return isInPlace;
}

void abandonReplacement(int descriptor, const FileReplacement& replacement) {
  unlink(replacement.temporaryPath.c_str());
  close(descriptor);
}

}  // namespace device
