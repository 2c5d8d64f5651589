// Waiting for the desktop window's input with poll() on the X connection and a wake-up pipe.
#include "platform/backends/desktop/display_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace device {
namespace {

bool takeFromQueue(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// The X server closed the connection (it ended, or the connection broke): readiness with nothing to
// read, or an error.
bool isHungUp(const pollfd& display) {
  if (display.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  char byte;
  return (display.revents & POLLIN) && recv(display.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Xlib's own handler says "XIO: fatal IO error" on stderr; the switch-off that follows is the
// device's word on it instead.
int ignoreLostConnection(Display*) { return 0; }

// Called by Xlib in place of ending the process: the call that met the dead connection returns, Xlib
// makes every later call on it do nothing, and the display counts as gone.
void noteLostConnection(Display*, void* wait) { static_cast<DisplayWait*>(wait)->noteDisplayGone(); }

}  // namespace

DisplayWait::DisplayWait() {
  if (pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) wakeFds_[0] = wakeFds_[1] = -1;
}

void DisplayWait::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (wakeFds_[0] < 0 || window == nullptr || !SDL_GetWindowWMInfo(window, &info)) return;
  if (info.subsystem != SDL_SYSWM_X11) return;
  displayFd_ = ConnectionNumber(info.info.x11.display);
  // The server may go away while SDL is in the middle of a call (a present during an animation), not
  // only while the device waits: Xlib would then end the process, unlogged and with nothing saved.
  XSetIOErrorHandler(ignoreLostConnection);
  XSetIOErrorExitHandler(info.info.x11.display, noteLostConnection, this);
}

DisplayWait::~DisplayWait() {
  for (int fd : wakeFds_)
    if (fd >= 0) close(fd);
}

bool DisplayWait::next(SDL_Event& event, int timeoutMs) {
  if (isGone_) return nextWithoutDisplay(event, timeoutMs);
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
    if (isGone_) return nextWithoutDisplay(event, timeoutMs);
    isDrained_ = false;
  }
}

// Without its display the device is switched off, as when its window is closed; the only input left
// is that request, made once and again only at a wait without end, while timed waits just pass (on the
// wake-up pipe). SDL's queue is read, never pumped: a pump would touch the dead connection, which Xlib
// answers by ending the process.
bool DisplayWait::nextWithoutDisplay(SDL_Event& event, int timeoutMs) {
  if (!isQuitSent_ || timeoutMs < 0) {
    isQuitSent_ = true;
    event = SDL_Event{};
    event.type = SDL_QUIT;
    return true;
  }
  if (takeFromQueue(event)) return true;
  pollfd waking{wakeFds_[0], POLLIN, 0};
  if (poll(&waking, 1, timeoutMs) > 0) {
    char drained[64];
    while (read(wakeFds_[0], drained, sizeof drained) > 0) {
    }
  }
  return takeFromQueue(event);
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
  isGone_ = isGone_ || isHungUp(waiting[0]);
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
