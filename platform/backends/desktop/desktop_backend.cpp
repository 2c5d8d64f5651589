// The SDL2 desktop backend: a streaming texture scaled by whole numbers, and SDL's blocking event wait.
#include "platform/backends/desktop/desktop_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace device {
namespace {

const char* const kHowToRunHeadless =
    "To run without a window, use --headless (and --script FILE to drive it; see docs/device.md).";

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// SDL would otherwise try one video driver after another; without any display named we know the answer.
bool mayHaveDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

DeviceKey deviceKeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return DeviceKey::Left;
    case SDLK_RIGHT: return DeviceKey::Right;
    case SDLK_UP: return DeviceKey::Up;
    case SDLK_DOWN: return DeviceKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return DeviceKey::Return;
    case SDLK_F1: return DeviceKey::SoftLeft;
    case SDLK_F2: return DeviceKey::SoftRight;
    case SDLK_ESCAPE: return DeviceKey::Escape;
    case SDLK_TAB: return DeviceKey::Tab;
    default: break;
  }
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<DeviceKey>('A' + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<DeviceKey>('0' + (code - SDLK_0));
  return DeviceKey::None;
}

}  // namespace

std::unique_ptr<DesktopBackend> DesktopBackend::create(int screenWidth, int screenHeight, int scale,
                                                      std::string& error) {
  if (!mayHaveDisplay()) {
    error = "there is no display to open the device's window on (DISPLAY is not set). ";
    error += kHowToRunHeadless;
    return nullptr;
  }
  std::unique_ptr<DesktopBackend> backend(new DesktopBackend(screenWidth, screenHeight));
  if (!backend->open(std::clamp(scale, 1, 4), error)) return nullptr;
  return backend;
}

DesktopBackend::DesktopBackend(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

bool DesktopBackend::open(int scale, std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C in the terminal still ends the process.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the device's window: ") + SDL_GetError() + ". " + kHowToRunHeadless;
    return false;
  }
  window_ = SDL_CreateWindow("Cablora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * scale,
                             height_ * scale, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    // RGB888 is a 32-bit 0x00RRGGBB pixel, the screen surface's own format.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  }
  raiseEvent_ = SDL_RegisterEvents(1);
  if (texture_ == nullptr || raiseEvent_ == static_cast<uint32_t>(-1)) {
    error = std::string("cannot open the device's window: ") + SDL_GetError() + ". " + kHowToRunHeadless;
    return false;
  }
  return true;
}

DesktopBackend::~DesktopBackend() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopBackend::present(const Surface& screen, const RECT* rect) {
  if (screen.width != width_ || screen.height != height_) return;
  SDL_Rect area{0, 0, width_, height_};
  if (rect != nullptr) {
    int left = std::max<int>(rect->left, 0);
    int top = std::max<int>(rect->top, 0);
    int right = std::min<int>(rect->right, width_);
    int bottom = std::min<int>(rect->bottom, height_);
    if (left >= right || top >= bottom) return;
    area = SDL_Rect{left, top, right - left, bottom - top};
  }
  const Pixel* first = screen.pixels.data() + static_cast<size_t>(area.y) * width_ + area.x;
  SDL_UpdateTexture(texture_, &area, first, static_cast<int>(sizeof(Pixel)) * width_);
  redraw();
}

// The texture keeps the last screen, so the window can be drawn again whenever the desktop asks.
void DesktopBackend::redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool DesktopBackend::waitInput(InputEvent& event, int timeoutMs) {
  const uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(std::max(timeoutMs, 0));
  for (;;) {
    SDL_Event sdlEvent;
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&sdlEvent);
      if (!got) {  // The event system itself failed: there will be no more input.
        event = InputEvent{};
        return true;
      }
    } else {
      uint64_t now = SDL_GetTicks64();
      got = SDL_WaitEventTimeout(&sdlEvent, now >= deadline ? 0 : static_cast<int>(deadline - now));
      if (!got) return false;
    }
    if (translate(sdlEvent, event)) return true;
  }
}

bool DesktopBackend::translate(const SDL_Event& sdlEvent, InputEvent& event) {
  event = InputEvent{};
  if (sdlEvent.type == raiseEvent_) {
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    return false;
  }
  switch (sdlEvent.type) {
    case SDL_QUIT:
      event.kind = InputEvent::Kind::Quit;
      return true;
    case SDL_WINDOWEVENT:
      if (sdlEvent.window.event == SDL_WINDOWEVENT_EXPOSED || sdlEvent.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw();
      }
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.key = deviceKeyFor(sdlEvent.key.keysym.sym);
      event.kind = sdlEvent.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      return event.key != DeviceKey::None;
    default:
      return translateMouse(sdlEvent, event);
  }
}

// With a logical size set, SDL already reports the mouse in device pixels; outside the screen (the
// black border of a larger window) a press is ignored, and a held stylus is kept on the screen's edge.
bool DesktopBackend::translateMouse(const SDL_Event& sdlEvent, InputEvent& event) {
  int x = 0;
  int y = 0;
  if (sdlEvent.type == SDL_MOUSEBUTTONDOWN || sdlEvent.type == SDL_MOUSEBUTTONUP) {
    if (sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
    x = sdlEvent.button.x;
    y = sdlEvent.button.y;
  } else if (sdlEvent.type == SDL_MOUSEMOTION) {
    x = sdlEvent.motion.x;
    y = sdlEvent.motion.y;
  } else {
    return false;
  }
  const bool isOnScreen = x >= 0 && y >= 0 && x < width_ && y < height_;
  event.x = std::clamp(x, 0, width_ - 1);
  event.y = std::clamp(y, 0, height_ - 1);
  if (sdlEvent.type == SDL_MOUSEBUTTONDOWN) {
    if (!isOnScreen) return false;
    isStylusDown_ = true;
    event.kind = InputEvent::Kind::StylusDown;
    return true;
  }
  if (!isStylusDown_) return false;
  if (sdlEvent.type == SDL_MOUSEBUTTONUP) {
    isStylusDown_ = false;
    event.kind = InputEvent::Kind::StylusUp;
  } else {
    event.kind = InputEvent::Kind::StylusMove;
  }
  return true;
}

// SDL_PushEvent may be called from any thread; the window itself is raised on the program's thread,
// at its next wait for input.
void DesktopBackend::raise() {
  SDL_Event event{};
  event.type = raiseEvent_;
  SDL_PushEvent(&event);
}

uint64_t DesktopBackend::nowMs() { return SDL_GetTicks64(); }

void DesktopBackend::sleepMs(uint32_t ms) { SDL_Delay(ms); }

Surface DesktopBackend::captureWindow() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Surface capture(width, height);
  // What is left in the renderer after a present is undefined, so the frame is drawn again to read it.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, capture.pixels.data(),
                       static_cast<int>(sizeof(Pixel)) * width);
  SDL_RenderPresent(renderer_);
  return capture;
}

uint32_t DesktopBackend::windowId() const { return SDL_GetWindowID(window_); }

}  // namespace device
