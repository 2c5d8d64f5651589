// The desktop backend: the device's screen in an SDL2 window, enlarged by a whole-number scale, with the
// mouse as the stylus and the keyboard as the device's keys.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace device {

class DesktopBackend : public Backend {
 public:
  // Opens the window, or returns null with a message (that says how to run without a window) in
  // `error`. Without a display it fails at once instead of waiting for one.
  static std::unique_ptr<DesktopBackend> create(int screenWidth, int screenHeight, int scale, std::string& error);
  ~DesktopBackend() override;
  DesktopBackend(const DesktopBackend&) = delete;
  DesktopBackend& operator=(const DesktopBackend&) = delete;

  void present(const Surface& screen, const RECT* rect) override;
  bool waitInput(InputEvent& event, int timeoutMs) override;
  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  void raise() override;

  // What the window shows now, at window size (for checking the scaling).
  Surface captureWindow();
  // The SDL window's id, which SDL events addressed to the window carry.
  uint32_t windowId() const;

 private:
  DesktopBackend(int screenWidth, int screenHeight);
  bool open(int scale, std::string& error);
  void redraw();
  bool translate(const SDL_Event& sdlEvent, InputEvent& event);
  bool translateMouse(const SDL_Event& sdlEvent, InputEvent& event);

  int width_;
  int height_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint32_t raiseEvent_ = 0;  // our own SDL event type: the request to come to the front
  bool isStylusDown_ = false;
};

}  // namespace device
