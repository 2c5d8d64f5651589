// The desktop backend's one blocking wait: for the next SDL event, for a wake-up from another thread,
// or for a timeout, without SDL's own wait, which asks the X server to echo a message back to the
// window for every event it queues while waiting (two round trips per key).
#pragma once

#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace device {

class DisplayWait {
 public:
  // The wake-up pipe is made at once, so other threads may wake the wait before the window exists.
  DisplayWait();
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;

  // Waits on the window's X connection from now on; on any other kind of display, or before this is
  // called, SDL's own wait is used.
  void watch(SDL_Window* window);
  // The next event, waiting at most `timeoutMs` (forever when negative); false on timeout. An event
  // pushed from another thread is seen only after wake() is called.
  bool next(SDL_Event& event, int timeoutMs);
  // Says that the X connection may have been used since the last event was taken (a present, a window
  // change): Xlib may then hold events that the socket no longer shows, so the next wait pumps first.
  void noteDisplayUsed();
  // Ends a wait in progress (or the next one) at once; safe from any thread.
  void wake();
  // Whether the X server hung up. From then on nothing may touch the display (Xlib would end the
  // process), and waits report a switch-off (SDL_QUIT) instead.
  bool isDisplayGone() const { return isGone_; }
  // Says that the X connection failed in the middle of a call (Xlib reports it so).
  void noteDisplayGone() { isGone_ = true; }

 private:
  bool waitForReadiness(int timeoutMs);
  bool takeQueuedEvent(SDL_Event& event);
  bool nextWithoutDisplay(SDL_Event& event, int timeoutMs);

  int displayFd_ = -1;  // the X connection, or -1 when SDL's wait is used
  int wakeFds_[2] = {-1, -1};
  bool isDrained_ = false;  // a pump has read all the connection had, and nothing arrived since
  bool isGone_ = false;     // the X server hung up
  bool isQuitSent_ = false;  // the switch-off for a lost display has been reported
};

}  // namespace device
