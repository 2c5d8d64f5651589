// Waiting for the desktop window's input with poll() on the X connection and a wake-up pipe.
#include "platform/backends/desktop/display_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace device {
namespace {

bool takeFromQueue(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

}  // namespace

DisplayWait::DisplayWait() {
  if (pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) wakeFds_[0] = wakeFds_[1] = -1;
}

void DisplayWait::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (wakeFds_[0] < 0 || window == nullptr || !SDL_GetWindowWMInfo(window, &info)) return;
  if (info.subsystem == SDL_SYSWM_X11) displayFd_ = ConnectionNumber(info.info.x11.display);
}

DisplayWait::~DisplayWait() {
  for (int fd : wakeFds_)
    if (fd >= 0) close(fd);
}

bool DisplayWait::next(SDL_Event& event, int timeoutMs) {
  if (displayFd_ < 0) return timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
  const uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (takeQueuedEvent(event)) return true;
    int remaining = -1;
    if (timeoutMs >= 0) {
      const uint64_t now = SDL_GetTicks64();
      if (now >= deadline) return false;
      remaining = static_cast<int>(deadline - now);
    }
    if (!waitForReadiness(remaining)) return takeQueuedEvent(event);
    isDrained_ = false;
  }
}

void DisplayWait::noteDisplayUsed() { isDrained_ = false; }

// An event already in SDL's queue is taken without asking the X connection. Otherwise a pump reads
// everything the connection holds, so after an empty queue the next event can only come from the
// socket or from another thread (which wakes the pipe after pushing it). A pump asks the connection
// several times over (reads that find nothing, a flush, a poll), so none is made again while nothing
// can have arrived since the last one: no readiness seen, no use of the display noted.
bool DisplayWait::takeQueuedEvent(SDL_Event& event) {
  if (takeFromQueue(event)) return true;
  if (isDrained_) return false;
  SDL_PumpEvents();
  isDrained_ = true;
  return takeFromQueue(event);
}

// False when the time ran out with nothing ready.
bool DisplayWait::waitForReadiness(int timeoutMs) {
  pollfd waiting[2] = {{displayFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
  int ready = poll(waiting, 2, timeoutMs);
  if (ready < 0) return errno == EINTR;
  if (waiting[1].revents != 0) {
    char drained[64];
    while (read(wakeFds_[0], drained, sizeof drained) > 0) {
    }
  }
  return ready > 0;
}

void DisplayWait::wake() {
  if (wakeFds_[1] < 0) return;
  const char byte = 1;
  static_cast<void>(write(wakeFds_[1], &byte, 1));
}

}  // namespace device
