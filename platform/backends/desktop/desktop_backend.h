// The desktop backend: the device's screen in an SDL2 window, enlarged by a whole-number scale, with the
// mouse as the stylus and the keyboard and gamepads as the device's keys.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/seam/backend.h"
#include "platform/seam/host_services.h"
#include "platform/backends/desktop/display_wait.h"
#include "platform/backends/desktop/gamepad_input.h"
#include "platform/backends/desktop/window_memory.h"
#include "platform/backends/desktop/window_fit.h"
#include "platform/backends/host/external_opener.h"
#include "platform/backends/host/one_copy_socket.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace device {

// The picture is drawn by the CPU straight into the window's own pixel buffer (no OpenGL: loading a
// graphics driver to scale a pocket screen costs far more memory than the whole game), and only the
// part of the window that a present changed is sent to the display.
class DesktopBackend : public Backend, public HostServices {
 public:
  // Opens the window, or returns null with a message (that says how to run without a window) in
  // `error`. Without a display it fails at once instead of waiting for one. `scale` 0 asks for the
  // largest whole-number scale whose window fits the display's usable area; a larger scale than that
  // is reduced to it, with a warning on stderr. Without a scale the window also comes back at the size
  // and full screen it had when this screen size was last played, and keeps them for the next run.
  static std::unique_ptr<DesktopBackend> create(int screenWidth, int screenHeight, int scale, std::string& error);
  ~DesktopBackend() override;
  DesktopBackend(const DesktopBackend&) = delete;
  DesktopBackend& operator=(const DesktopBackend&) = delete;

  void present(const Surface& screen, const RECT* rect) override;
  bool waitInput(InputEvent& event, int timeoutMs) override;
  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  // Every host service: raising the window, signals, opening addresses and the one-copy channel.
  HostServices* hostServices() override { return this; }
  void raise() override;
  void watchQuitRequests(int fd) override;
  // Through xdg-open.
  ExternalOpen openExternally(const std::string& address) override { return opener_.open(address); }
  OneCopyChannel* oneCopyChannel() override { return oneCopy_.get(); }

  // What the window shows now, at window size (for checking the scaling).
  Surface captureWindow();
  // The SDL window's id, which SDL events addressed to the window carry.
  uint32_t windowId() const;
  // Where the picture sits in the window now.
  const WindowFit& fit() const { return fit_; }
  // How many times the window's pixels were sent to the display.
  int windowUpdates() const { return windowUpdates_; }
  // The gamepads the device takes keys from.
  const GamepadInput& gamepads() const { return gamepads_; }

 private:
  DesktopBackend(int screenWidth, int screenHeight);
  bool open(int scale, std::string& error);
  RememberedWindow firstWindow(int scale) const;
  void noteWindowedSize();
  bool waitForEvent(SDL_Event& sdlEvent, uint64_t deadline, bool hasDeadline, bool& hasFailed);
  void refit();
  void drawScaled(int left, int top, int right, int bottom);
  void toggleFullScreen();
  bool translate(const SDL_Event& sdlEvent, InputEvent& event);
  bool translateWindowEvent(const SDL_Event& sdlEvent);
  bool translateMouse(const SDL_Event& sdlEvent, InputEvent& event);
  bool translateWheel(const SDL_Event& sdlEvent, InputEvent& event);
  static bool mayHaveUsedTheDisplay(const SDL_Event& sdlEvent);

  int width_;
  int height_;
  Surface shown_;  // the device screen as last presented, to draw the window again after a resize
  SDL_Window* window_ = nullptr;
  SDL_Surface* windowSurface_ = nullptr;  // owned by the window; replaced by SDL when the window resizes
  WindowFit fit_;
  uint32_t raiseEvent_ = 0;  // our own SDL event types: come to the front, and switch off
  uint32_t quitEvent_ = 0;
  bool isStylusDown_ = false;
  int windowUpdates_ = 0;
  GamepadInput gamepads_;
  std::optional<WindowMemory> memory_;  // none when a scale was asked for, or no configuration folder is known
  int windowedWidth_ = 0;  // the window's size when last not full screen, which is what a next run restores
  int windowedHeight_ = 0;
  // Declared before the threads below that wake it, so it outlives them.
  std::unique_ptr<DisplayWait> wait_ = std::make_unique<DisplayWait>();
  struct QuitWatcher;
  std::unique_ptr<QuitWatcher> quitWatcher_;
  ExternalOpener opener_;
  std::unique_ptr<OneCopySocket> oneCopy_ = std::make_unique<OneCopySocket>([this] { raise(); });
};

}  // namespace device
