// The one-copy channel over a Unix domain socket, with a small listener thread of its own that reads
// only the list of windows this copy published; the program stays on its one thread.
#include "platform/backends/host/one_copy_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/backends/host/private_run_folder.h"

namespace device {
namespace {

// How long a copy that has claimed its folder but shows no window yet is waited for. It makes its
// first window right after its start; this bounds the wait for one that never does.
constexpr int kFirstWindowWaitMs = 20000;
// How long an asking copy waits for each part of the answer (longer than the wait above).
constexpr int kAnswerTimeoutMs = 25000;
constexpr size_t kMaxRequest = 4096;

bool fillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Only a process of this same user is asked or answered: the socket's folder keeps other users out,
// and this holds even if that folder were reached some other way.
bool isSameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

int connectTo(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !isSameUser(fd)) {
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

// A present text is "1" and the text; an absent one (any class, any title) is "0".
std::string encodeOptional(const std::string* text) { return text ? "1" + *text : "0"; }

bool matchesOptional(const std::string& field, const std::string& value) {
  return field.empty() || field[0] == '0' || field.compare(1, std::string::npos, value) == 0;
}

// Binds and listens on the socket, replacing one left behind by a copy that is gone. Called under the
// claim's lock, after nobody answered on it.
int listenOn(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

struct OneCopySocket::Listener {
  Listener(int socket, std::string socketPath, std::function<void()> raise)
      : socketFd(socket), path(std::move(socketPath)), onRaise(std::move(raise)) {
    if (pipe2(wakePipe, O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
    thread = std::thread([this] { serve(); });
  }
  ~Listener() {
    // The pipe is new and empty, so the byte always fits; it wakes the thread's poll.
    char wake = 1;
    if (wakePipe[1] >= 0) static_cast<void>(write(wakePipe[1], &wake, 1));
    {
      std::lock_guard<std::mutex> lock(mutex);
      isStopping = true;
    }
    published.notify_all();
    if (thread.joinable()) thread.join();
    close(socketFd);
    for (int fd : wakePipe)
      if (fd >= 0) close(fd);
    unlink(path.c_str());
  }

  void serve() {
    for (;;) {
      pollfd waiting[2] = {{socketFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
      if (poll(waiting, wakePipe[0] >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) return;
      if (waiting[1].revents) return;
      if (!(waiting[0].revents & POLLIN)) continue;
      int client = accept4(socketFd, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::string request;
      if (!isSameUser(client)) {
        close(client);
        continue;
      }
      if (readLine(client, request)) writeAll(client, answer(request));
      close(client);
    }
  }

  std::string answer(const std::string& request) {
    if (request == "raise") {
      if (onRaise) onRaise();
      return "1\n";
    }
    if (request.rfind("find\t", 0) != 0) return "0\n";
    size_t tab = request.find('\t', 5);
    if (tab == std::string::npos) return "0\n";
    return hasWindow(request.substr(5, tab - 5), request.substr(tab + 1)) ? "1\n" : "0\n";
  }

  bool hasWindow(const std::string& classField, const std::string& titleField) {
    std::unique_lock<std::mutex> lock(mutex);
    published.wait_for(lock, std::chrono::milliseconds(kFirstWindowWaitMs), [this] { return hasPublished || isStopping; });
    for (const CopyWindow& window : windows)
      if (matchesOptional(classField, window.foldedClass) && matchesOptional(titleField, window.title)) return true;
    return false;
  }

  int socketFd;
  std::string path;
  std::function<void()> onRaise;
  int wakePipe[2] = {-1, -1};
  std::mutex mutex;
  std::condition_variable published;
  std::vector<CopyWindow> windows;  // guarded by mutex, as are the two flags
  bool hasPublished = false;
  bool isStopping = false;
  std::thread thread;
};

OneCopySocket::OneCopySocket(std::function<void()> onRaise) : onRaise_(std::move(onRaise)) {}

OneCopySocket::~OneCopySocket() = default;

std::string OneCopySocket::socketPathFor(const std::string& folderKey) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : folderKey) hash = (hash ^ c) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "/%016llx.sock", static_cast<unsigned long long>(hash));
  return privateRunFolderPath() + name;
}

void OneCopySocket::claim(const std::string& folderKey) {
  if (isClaimed_ && claimedKey_ == folderKey) return;
  listener_.reset();
  claimedKey_ = folderKey;
  isClaimed_ = true;
  // The private folder is also the lock, held only for the look and the bind; the system drops it
  // with a copy that dies meanwhile.
  std::string problem;
  const int folderFd = openPrivateRunFolder(privateRunFolderPath(), problem);
  isUsable_ = folderFd >= 0;
  if (!isUsable_) {
    if (!isProblemSaid_) std::fprintf(stderr, "cablora: not looking for other copies: %s\n", problem.c_str());
    isProblemSaid_ = true;
    return;
  }
  while (flock(folderFd, LOCK_EX) != 0 && errno == EINTR) {
  }
  const std::string path = socketPathFor(folderKey);
  int other = connectTo(path);
  if (other >= 0) {
    close(other);
  } else if (int fd = listenOn(path); fd >= 0) {
    listener_ = std::make_unique<Listener>(fd, path, onRaise_);
  }
  close(folderFd);
}

bool OneCopySocket::hasShownWindows() {
  std::lock_guard<std::mutex> lock(listener_->mutex);
  return listener_->hasPublished;
}

bool OneCopySocket::ask(const std::string& folderKey, const std::string& request) {
  claim(folderKey);
  if (listener_ || !isUsable_) return false;  // this copy is the folder's first, or cannot know of others
  int fd = connectTo(socketPathFor(folderKey));
  if (fd < 0) return false;
  std::string reply;
  bool isYes = writeAll(fd, request + "\n") && readLine(fd, reply) && reply == "1";
  close(fd);
  return isYes;
}

bool OneCopySocket::otherCopyHasWindow(const std::string& folderKey, const std::string* foldedClass,
                                       const std::string* title) {
  return ask(folderKey, "find\t" + encodeOptional(foldedClass) + "\t" + encodeOptional(title));
}

bool OneCopySocket::raiseOtherCopy(const std::string& folderKey) { return ask(folderKey, "raise"); }

// A copy that shows windows answers for its folder from then on (claiming it now if another copy that
// had it is gone); with its last window gone it stops answering, so a copy started later runs.
void OneCopySocket::publishWindows(const std::string& folderKey, const std::vector<CopyWindow>& windows) {
  if (windows.empty()) {
    // Only the going of the last window that other copies could see ends this copy's part; a copy
    // that has not shown one yet (the device's own windows come first) keeps its claim.
    if (claimedKey_ == folderKey && listener_ && hasShownWindows()) {
      listener_.reset();
      isClaimed_ = false;
    }
    return;
  }
  if (!listener_ || claimedKey_ != folderKey) {
    isClaimed_ = false;
    claim(folderKey);
  }
  if (!listener_) return;
  std::lock_guard<std::mutex> lock(listener_->mutex);
  listener_->windows = windows;
  listener_->hasPublished = true;
  listener_->published.notify_all();
}

}  // namespace device
