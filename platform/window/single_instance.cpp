// One copy per device, between processes: the first copy with a program window listens on a Unix
// domain socket whose name is derived from its program folder; another copy asks it, one line per
// connection, whether it has a window of a class and title ("find"), or to come to the front
// ("raise"). The listener is a small thread of the layer's own that reads only a copy of the window
// list; the program itself stays on its one thread.
#include "platform/window/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/case_folding.h"
#include "platform/services/program_path.h"
#include "platform/services/utf8.h"
#include "platform/window/window_class_registry.h"
#include "platform/window/window_device_link.h"
#include "platform/window/window_tree.h"

namespace device {
namespace {

// Tag Window with slot 0: never a handle of the window table.
const HWND kRemoteWindow = toHandle<HWND>(static_cast<uintptr_t>(HandleKind::Window) << 28);
constexpr int kAnswerTimeoutMs = 2000;
constexpr size_t kMaxRequest = 4096;

struct Listener;
void stopListening(Listener& state);

struct Listener {
  // The thread must not outlive the process's end unjoined.
  ~Listener() { stopListening(*this); }

  int socketFd = -1;
  int wakePipe[2] = {-1, -1};
  std::thread thread;
  std::string path;
  Backend* backend = nullptr;
  std::mutex mutex;
  std::vector<std::pair<std::u16string, std::u16string>> windows;  // (class, title), guarded by mutex
};

Listener& listener() {
  static Listener instance;
  return instance;
}

// The program folder as the device names it, folded to one letter case (the device's file system
// ignores case), hashed into the socket's name.
std::string socketPath() {
  std::u16string path = programDevicePath();
  size_t slash = path.find_last_of(u'\\');
  std::u16string folder = slash == std::u16string::npos ? path : path.substr(0, slash);
  uint64_t hash = 1469598103934665603ull;
  for (char16_t c : folder) {
    hash = (hash ^ static_cast<uint64_t>(foldCase(c))) * 1099511628211ull;
  }
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  std::string dir = runtimeDir && *runtimeDir && access(runtimeDir, W_OK) == 0 ? runtimeDir : "/tmp";
  char name[64];
  std::snprintf(name, sizeof name, "/cablora-%016llx.sock", static_cast<unsigned long long>(hash));
  return dir + name;
}

bool fillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int connectTo(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads up to a line end, waiting at most the answer timeout for each piece.
bool readLine(int fd, std::string& line) {
  line.clear();
  char c;
  while (line.size() < kMaxRequest) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, kAnswerTimeoutMs) <= 0) return false;
    if (read(fd, &c, 1) != 1) return false;
    if (c == '\n') return true;
    line.push_back(c);
  }
  return false;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// A present text is "1" and its UTF-8; an absent one (any class, any title) is "0".
std::string encodeOptional(LPCWSTR text) { return text ? "1" + utf8FromUtf16(text) : "0"; }

bool matchesOptional(const std::string& field, const std::u16string& value, bool ignoreCase) {
  if (field.empty() || field[0] == '0') return true;
  std::u16string wanted = utf16FromUtf8(field.substr(1));
  return ignoreCase ? equalIgnoringCase(wanted, value) : wanted == value;
}

bool hasMatchingWindow(const std::string& classField, const std::string& titleField) {
  std::lock_guard<std::mutex> lock(listener().mutex);
  for (const auto& [className, title] : listener().windows)
    if (matchesOptional(classField, className, true) && matchesOptional(titleField, title, false)) return true;
  return false;
}

std::string answer(const std::string& request) {
  if (request == "raise") {
    if (listener().backend) listener().backend->raise();
    return "1\n";
  }
  if (request.rfind("find\t", 0) == 0) {
    size_t tab = request.find('\t', 5);
    if (tab == std::string::npos) return "0\n";
    return hasMatchingWindow(request.substr(5, tab - 5), request.substr(tab + 1)) ? "1\n" : "0\n";
  }
  return "0\n";
}

void serve() {
  Listener& state = listener();
  for (;;) {
    pollfd waiting[2] = {{state.socketFd, POLLIN, 0}, {state.wakePipe[0], POLLIN, 0}};
    if (poll(waiting, 2, -1) < 0 && errno != EINTR) return;
    if (waiting[1].revents) return;
    if (!(waiting[0].revents & POLLIN)) continue;
    int client = accept4(state.socketFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::string request;
    if (readLine(client, request)) writeAll(client, answer(request));
    close(client);
  }
}

// Binds the socket; a socket left by a copy that is gone is replaced, one that answers is not.
int bindSocket(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    int other = connectTo(path);
    if (other >= 0 || errno != ECONNREFUSED) {
      if (other >= 0) close(other);
      close(fd);
      return -1;
    }
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(fd);
      return -1;
    }
  }
  if (listen(fd, 4) != 0) {
    close(fd);
    unlink(path.c_str());
    return -1;
  }
  return fd;
}

void startListener() {
  Listener& state = listener();
  std::string path = socketPath();
  int fd = bindSocket(path);
  if (fd < 0) return;
  if (pipe2(state.wakePipe, O_CLOEXEC) != 0) {
    close(fd);
    unlink(path.c_str());
    return;
  }
  state.socketFd = fd;
  state.path = path;
  state.backend = &windowBackend();
  state.thread = std::thread(serve);
}

// Asks the copy that listens for this program folder; false when there is none or it does not agree.
bool askOtherCopy(const std::string& request) {
  std::string path = socketPath();
  if (listener().socketFd >= 0 && listener().path == path) return false;
  int fd = connectTo(path);
  if (fd < 0) return false;
  std::string reply;
  bool isYes = writeAll(fd, request + "\n") && readLine(fd, reply) && reply == "1";
  close(fd);
  return isYes;
}

}  // namespace

bool isRemoteWindow(HWND window) { return window == kRemoteWindow; }

HWND findWindowInOtherCopy(LPCWSTR className, LPCWSTR title) {
  std::string request = "find\t" + encodeOptional(className) + "\t" + encodeOptional(title);
  return askOtherCopy(request) ? kRemoteWindow : nullptr;
}

bool raiseOtherCopy() { return askOtherCopy("raise"); }

void publishWindowsToOtherCopies() {
  std::vector<std::pair<std::u16string, std::u16string>> windows;
  for (HWND handle : topLevelWindows()) {
    Window* window = findWindow(handle);
    if (!window || window->isLayerWindow || window->isBeingDestroyed) continue;
    const WindowClass* windowClass = findWindowClassByAtom(window->classAtom);
    windows.emplace_back(windowClass ? windowClass->name : std::u16string(), window->title);
  }
  {
    std::lock_guard<std::mutex> lock(listener().mutex);
    listener().windows = windows;
  }
  if (listener().socketFd < 0 && !windows.empty()) startListener();
  // With its last window this copy has nothing to offer another: it stops listening.
  if (windows.empty()) stopListening(listener());
}

void stopSingleInstance() { stopListening(listener()); }

namespace {

void stopListening(Listener& state) {
  if (state.socketFd < 0) return;
  // The pipe is new and empty, so the byte always fits; it wakes the thread's poll.
  char wake = 1;
  ssize_t written = write(state.wakePipe[1], &wake, 1);
  static_cast<void>(written);
  if (state.thread.joinable()) state.thread.join();
  close(state.socketFd);
  close(state.wakePipe[0]);
  close(state.wakePipe[1]);
  unlink(state.path.c_str());
  state.socketFd = -1;
  state.wakePipe[0] = state.wakePipe[1] = -1;
  state.backend = nullptr;
  std::lock_guard<std::mutex> lock(state.mutex);
  state.windows.clear();
}

}  // namespace
}  // namespace device
