// Files of the device: CreateFileW, GetFileSize, ReadFile, WriteFile and CloseHandle on host files.
#include "platform/services/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "device_files.h"
#include "platform/services/device_paths.h"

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

// Only regular files can be opened: a folder, a pipe or a device node is refused before open(2) could
// block on it.
bool isOpenable(const std::string& hostPath) {
  struct stat info {};
  if (stat(hostPath.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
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
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

OpenFile::~OpenFile() {
  if (descriptor >= 0) close(descriptor);
}

HandleTable<OpenFile>& openFiles() {
  static HandleTable<OpenFile> table(HandleKind::File);
  return table;
}

}  // namespace device

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, LPVOID securityAttributes, DWORD creation, DWORD,
                   HANDLE templateFile) {
  std::optional<int> flags = device::creationFlags(creation);
  if (!path || securityAttributes || templateFile || !flags) return INVALID_HANDLE_VALUE;
  std::u16string_view devicePath(path);
  if (device::hasWildcard(devicePath)) return INVALID_HANDLE_VALUE;
  std::optional<device::ResolvedPath> resolved = device::resolveDevicePath(devicePath);
  if (!resolved || !device::isOpenable(resolved->hostPath)) return INVALID_HANDLE_VALUE;
  bool read = (access & GENERIC_READ) != 0;
  bool write = (access & GENERIC_WRITE) != 0;
  int fd = device::openHostFile(resolved->hostPath, read, write, *flags);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  uintptr_t handle = device::openFiles().add(std::make_unique<device::OpenFile>(fd, read, write));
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
    if (count <= 0) return FALSE;
    done += static_cast<DWORD>(count);
    if (bytesWritten) *bytesWritten = done;
  }
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) { return device::openFiles().remove(device::fromHandle(handle)) ? TRUE : FALSE; }
