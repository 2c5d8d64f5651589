// Pack files on disk, in either form, read and written whole.
#include "tools/puzzles/pack_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

namespace puzzles {

namespace {

// Reads the open file to its end, refusing one that grows beyond the cap while it is read.
bool readToEnd(int fd, const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  uint8_t buffer[65536];
  for (;;) {
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return (error = path + ": cannot be read (" + std::strerror(errno) + ")"), false;
    if (count == 0) return true;
    if (bytes.size() + static_cast<size_t>(count) > kMaxInputBytes)
      return (error = path + ": larger than " + std::to_string(kMaxInputBytes) + " bytes"), false;
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<size_t>(count);
  }
  return true;
}

bool failWrite(const std::string& path, std::string& error) {
  error = path + ": cannot be written (" + std::strerror(errno) + ")";
  return false;
}

// A device, a pipe or a terminal is written as it is and never replaced, not even by a tool run as
// root.
bool writeInPlace(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return failWrite(path, error);
  const bool isWritten = writeAll(fd, bytes);
  const int savedErrno = errno;
  if (close(fd) != 0 || !isWritten) {
    if (!isWritten) errno = savedErrno;
    return failWrite(path, error);
  }
  return true;
}

// A file (or a name that is free) gets the new bytes in a temporary file beside it, which takes its
// name only when every byte is on the disk: a failed write leaves the old file as it was. A link is
// followed, so the file it leads to is the one replaced.
bool writeBesideAndRename(const std::string& path, const struct stat* old, const std::vector<uint8_t>& bytes,
                          std::string& error) {
  char resolved[PATH_MAX];
  const std::string target = old && realpath(path.c_str(), resolved) ? std::string(resolved) : path;
  const size_t slash = target.rfind('/');
  std::string temporary = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + ".cablora-puzzles-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return failWrite(path, error);
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, old ? old->st_mode & 07777 : 0666 & ~mask);
  const bool isWritten = writeAll(fd, bytes) && fsync(fd) == 0;
  const int savedErrno = errno;
  const bool isClosed = close(fd) == 0;
  if (isWritten && isClosed && rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (!isWritten) errno = savedErrno;
  const int cause = errno;
  unlink(temporary.c_str());
  errno = cause;
  return failWrite(path, error);
}

}  // namespace

// Only regular files are read: a folder, a device such as /dev/zero or a pipe is refused before a
// read could fail, run without end or wait for a writer.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return (error = path + ": cannot be opened (" + std::strerror(errno) + ")"), false;
  struct stat info {};
  bool ok = false;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    error = path + ": not a regular file";
  else if (static_cast<uint64_t>(info.st_size) > kMaxInputBytes)
    error = path + ": larger than " + std::to_string(kMaxInputBytes) + " bytes";
  else
    ok = readToEnd(fd, path, bytes, error);
  close(fd);
  return ok;
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return writeInPlace(path, bytes, error);
  return writeBesideAndRename(path, exists ? &info : nullptr, bytes, error);
}

bool hasPdbExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".pdb";
}

bool loadPackFile(const std::string& path, Pack& pack, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  std::string why;
  if (hasPdbExtension(path)) {
    if (readPdb(bytes, pack, why)) return true;
  } else {
    PackSource source;
    if (parsePackText(std::string(bytes.begin(), bytes.end()), source, why) && buildPack(source, pack, why))
      return true;
  }
  error = path + ": " + why;
  return false;
}

bool savePackFile(const std::string& path, const Pack& pack, std::string& error) {
  if (hasPdbExtension(path)) return writeFileBytes(path, writePdb(pack), error);
  std::string text = formatPackText(pack);
  return writeFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace puzzles
