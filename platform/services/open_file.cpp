// Files of the device: CreateFileW, GetFileSize, ReadFile, WriteFile and CloseHandle on host files.
#include "platform/services/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "device_files.h"
#include "platform/services/device_paths.h"
#include "platform/services/services_state.h"

namespace device {
namespace {

// The open(2) flags for a creation disposition; nullopt for one the device does not know.
std::optional<int> creationFlags(DWORD creation) {
  switch (creation) {
    case CREATE_NEW: return O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return O_CREAT | O_TRUNC;
    case OPEN_EXISTING: return 0;
    case OPEN_ALWAYS: return O_CREAT;
    case TRUNCATE_EXISTING: return O_TRUNC;
    default: return std::nullopt;
  }
}

bool hasWildcard(std::u16string_view path) { return path.find_first_of(u"*?") != std::u16string_view::npos; }

// Why a host path cannot be opened as a file; nullopt when it can (a regular file, or nothing yet).
// Only regular files can be opened: a folder, a pipe or a device node is refused before open(2) could
// block on it.
std::optional<std::string> openingProblem(const std::string& hostPath) {
  struct stat info {};
  if (stat(hostPath.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return std::string(std::strerror(errno));
  }
  if (S_ISREG(info.st_mode)) return std::nullopt;
  return S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a file";
}

int openHostFile(const std::string& hostPath, bool read, bool write, int flags) {
  // Truncating needs write access on the host even when the program asked only to read.
  int mode = O_RDONLY;
  if (write) mode = read ? O_RDWR : O_WRONLY;
  else if (flags & O_TRUNC) mode = O_RDWR;
  int fd;
  do {
    fd = open(hostPath.c_str(), mode | flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool isRewrite(bool write, DWORD creation) { return write && (creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING); }

bool isRefusedByHost(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The game has no message for files it cannot save, so the device says once, on its error stream,
// that what is written in that folder will not be kept.
void reportUnwritableFolder(const std::string& hostPath, int error) {
  bool& reported = servicesState().hasReportedUnwritableFolder;
  if (reported) return;
  reported = true;
  std::string folder = hostPath.substr(0, hostPath.rfind('/'));
  std::fprintf(stderr, "cablora: cannot save files in %s (%s): progress and settings will not be kept\n",
               folder.empty() ? "/" : folder.c_str(), std::strerror(error));
}

// The game has no message for a file it cannot save either: the device says once per file, on its
// error stream, why that file will not be kept.
void reportUnsavedFile(const std::string& hostPath, const std::string& why) {
  if (!servicesState().reportedFiles.insert(hostPath).second) return;
  std::fprintf(stderr, "cablora: cannot save %s (%s): what the game writes there will not be kept\n", hostPath.c_str(),
               why.c_str());
}

// Says why a write could not open its file: a folder the host refuses to write once for the folder,
// anything else once for the file.
void reportFailedWrite(const std::string& hostPath, int error) {
  if (isRefusedByHost(error)) reportUnwritableFolder(hostPath, error);
  else reportUnsavedFile(hostPath, std::strerror(error));
}

// A rewrite goes through a replacement. In a folder where no new file can be made but the old file
// may be written, the old file is rewritten in place, as the only way to save at all.
std::unique_ptr<OpenFile> openRewrite(const ResolvedPath& resolved, bool read, DWORD creation) {
  if (creation == TRUNCATE_EXISTING && !resolved.exists) return nullptr;
  FileReplacement replacement;
  int fd = openReplacement(resolved.hostPath, read, replacement);
  if (fd >= 0) {
    auto open = std::make_unique<OpenFile>(fd, read, true);
    open->replacement = std::move(replacement);
    return open;
  }
  int error = errno;
  if (isRefusedByHost(error) && resolved.exists) fd = openHostFile(resolved.hostPath, read, true, O_TRUNC);
  if (fd >= 0) return std::make_unique<OpenFile>(fd, read, true);
  reportFailedWrite(resolved.hostPath, error);
  return nullptr;
}

std::unique_ptr<OpenFile> openFile(const ResolvedPath& resolved, bool read, bool write, DWORD creation) {
  if (isRewrite(write, creation)) return openRewrite(resolved, read, creation);
  int fd = openHostFile(resolved.hostPath, read, write, *creationFlags(creation));
  // A file that is not there to open, or already there to make anew, is the program's answer, not a loss.
  if (fd < 0 && write && errno != ENOENT && errno != EEXIST) reportFailedWrite(resolved.hostPath, errno);
  return fd >= 0 ? std::make_unique<OpenFile>(fd, read, write) : nullptr;
}

}  // namespace

OpenFile::~OpenFile() {
  if (descriptor < 0) return;
  if (replacement) abandonReplacement(descriptor, *replacement);
  else ::close(descriptor);
}

bool OpenFile::close() {
  int fd = descriptor;
  descriptor = -1;
  if (replacement) return finishReplacement(fd, *replacement);
  return ::close(fd) == 0;
}

HandleTable<OpenFile>& openFiles() { return servicesState().openFiles; }

}  // namespace device

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, LPVOID securityAttributes, DWORD creation, DWORD,
                   HANDLE templateFile) {
  std::optional<int> flags = device::creationFlags(creation);
  if (!path || securityAttributes || templateFile || !flags) return INVALID_HANDLE_VALUE;
  std::u16string_view devicePath(path);
  if (device::hasWildcard(devicePath)) return INVALID_HANDLE_VALUE;
  std::optional<device::ResolvedPath> resolved = device::resolveDevicePath(devicePath);
  if (!resolved) return INVALID_HANDLE_VALUE;
  bool read = (access & GENERIC_READ) != 0;
  bool write = (access & GENERIC_WRITE) != 0;
  if (std::optional<std::string> problem = device::openingProblem(resolved->hostPath)) {
    if (write) device::reportUnsavedFile(resolved->hostPath, *problem);
    return INVALID_HANDLE_VALUE;
  }
  std::unique_ptr<device::OpenFile> open = device::openFile(*resolved, read, write, creation);
  if (!open) return INVALID_HANDLE_VALUE;
  uintptr_t handle = device::openFiles().add(std::move(open));
  return handle ? device::toHandle<HANDLE>(handle) : INVALID_HANDLE_VALUE;
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
  device::OpenFile* open = device::openFiles().find(device::fromHandle(file));
  struct stat info {};
  if (!open || fstat(open->descriptor, &info) != 0) return INVALID_FILE_SIZE;
  uint64_t size = static_cast<uint64_t>(info.st_size);
  if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead, LPVOID overlapped) {
  if (bytesRead) *bytesRead = 0;
  device::OpenFile* open = device::openFiles().find(device::fromHandle(file));
  if (!open || !open->canRead || overlapped || (!buffer && bytesToRead > 0)) return FALSE;
  DWORD done = 0;
  while (done < bytesToRead) {
    ssize_t count = read(open->descriptor, static_cast<char*>(buffer) + done, bytesToRead - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return FALSE;
    if (count == 0) break;
    done += static_cast<DWORD>(count);
    if (bytesRead) *bytesRead = done;
  }
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, DWORD* bytesWritten, LPVOID overlapped) {
  if (bytesWritten) *bytesWritten = 0;
  device::OpenFile* open = device::openFiles().find(device::fromHandle(file));
  if (!open || !open->canWrite || overlapped || (!buffer && bytesToWrite > 0)) return FALSE;
  DWORD done = 0;
  while (done < bytesToWrite) {
    ssize_t count = write(open->descriptor, static_cast<const char*>(buffer) + done, bytesToWrite - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (open->replacement) open->replacement->writeFailed = true;
      return FALSE;
    }
    done += static_cast<DWORD>(count);
    if (bytesWritten) *bytesWritten = done;
  }
  return TRUE;
}

// A rewrite whose new bytes could not take the old file's place reports failure; its handle is
// closed all the same.
BOOL CloseHandle(HANDLE handle) {
  std::unique_ptr<device::OpenFile> open = device::openFiles().remove(device::fromHandle(handle));
  return open && open->close() ? TRUE : FALSE;
}
