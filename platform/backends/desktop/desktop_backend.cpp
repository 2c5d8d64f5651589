// The SDL2 desktop backend: the screen enlarged by the CPU into the window's pixel buffer, only changed
// areas sent to the display, and SDL's blocking event wait.
#include "platform/backends/desktop/desktop_backend.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace device {
namespace {

const char* const kHowToRunHeadless =
    "To run without a window, use --headless (and --script FILE to drive it; see docs/device.md).";

// The border around the picture when the window is larger than a whole-number scale of the screen.
constexpr Uint8 kBorderGrey = 0x18;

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

// The usable area of the display the window will open on (the desktop less its panels).
SDL_Rect usableDisplayArea() {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) SDL_GetDisplayBounds(0, &area);
  return area;
}

int chooseScale(int width, int height, int requested) {
  const SDL_Rect area = usableDisplayArea();
  if (area.w <= 0 || area.h <= 0) return requested > 0 ? requested : 1;
  const int largest = largestFittingScale(width, height, area.w, area.h);
  if (requested <= 0) return largest;
  if (requested > largest) {
    std::fprintf(stderr, "cablora: warning: --scale %d makes a %dx%d window, larger than the display's %dx%d; using %d\n",
                 requested, width * requested, height * requested, area.w, area.h, largest);
    return largest;
  }
  return requested;
}

bool isXrgb(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
         format.Bmask == 0x000000FF;
}

}  // namespace

// Turns readiness of the device's quit-request descriptor into an SDL event, so the one blocking wait
// of the program's thread (SDL's) also wakes for it.
struct DesktopBackend::QuitWatcher {
  QuitWatcher(int fd, uint32_t eventType, DisplayWait& wait) : stopPipe{-1, -1} {
    if (pipe(stopPipe) != 0) return;
    thread = std::thread([fd, eventType, stop = stopPipe[0], &wait] {
      pollfd waiting[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
      while (poll(waiting, 2, -1) < 0) {
      }
      if (waiting[1].revents != 0) return;
      SDL_Event event{};
      event.type = eventType;
      SDL_PushEvent(&event);
      wait.wake();
    });
  }
  ~QuitWatcher() {
    if (stopPipe[1] >= 0) {
      char stop = 1;
      static_cast<void>(write(stopPipe[1], &stop, 1));
    }
    if (thread.joinable()) thread.join();
    for (int fd : stopPipe)
      if (fd >= 0) close(fd);
  }
  int stopPipe[2];
  std::thread thread;
};

std::unique_ptr<DesktopBackend> DesktopBackend::create(int screenWidth, int screenHeight, int scale,
                                                      std::string& error) {
  if (!mayHaveDisplay()) {
    error = "there is no display to open the device's window on (DISPLAY is not set). ";
    error += kHowToRunHeadless;
    return nullptr;
  }
  std::unique_ptr<DesktopBackend> backend(new DesktopBackend(screenWidth, screenHeight));
  if (scale == 0) {
    if (auto path = windowMemoryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) backend->memory_.emplace(*path);
  }
  if (!backend->open(scale, error)) return nullptr;
  return backend;
}

DesktopBackend::DesktopBackend(int screenWidth, int screenHeight)
    : width_(screenWidth), height_(screenHeight), shown_(screenWidth, screenHeight) {}

bool DesktopBackend::open(int scale, std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the device turns signals into its own close request
  // The window's pixels live in memory the CPU writes (shared with the X server where it can), never in
  // a texture: no graphics driver is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the device's window: ") + SDL_GetError() + ". " + kHowToRunHeadless;
    return false;
  }
  const RememberedWindow first = firstWindow(scale);
  window_ = SDL_CreateWindow("Cablora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.width, first.height,
                             SDL_WINDOW_RESIZABLE | (first.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  windowedWidth_ = first.width;
  windowedHeight_ = first.height;
  raiseEvent_ = SDL_RegisterEvents(2);
  quitEvent_ = raiseEvent_ + 1;
  if (window_ != nullptr) SDL_SetWindowMinimumSize(window_, width_, height_);
  if (window_ == nullptr || raiseEvent_ == static_cast<uint32_t>(-1)) {
    error = std::string("cannot open the device's window: ") + SDL_GetError() + ". " + kHowToRunHeadless;
    return false;
  }
  wait_->watch(window_);
  // The pointer moving over the window means nothing to the device until the stylus is down.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  // The device reads keys, never composed text: without text input no key goes through the display's
  // input method, which costs round trips to the X server for every key.
  SDL_StopTextInput();
  SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
  SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
  gamepads_.start();
  refit();
  if (windowSurface_ == nullptr) {
    error = std::string("cannot draw in the device's window: ") + SDL_GetError() + ". " + kHowToRunHeadless;
    return false;
  }
  return true;
}

// The window a run opens with: the remembered one for this screen size, fitted into today's display,
// or else the screen at the chosen scale.
RememberedWindow DesktopBackend::firstWindow(int scale) const {
  std::optional<RememberedWindow> remembered;
  if (memory_) remembered = memory_->recall(width_, height_);
  if (!remembered) {
    scale = chooseScale(width_, height_, scale);
    return RememberedWindow{width_ * scale, height_ * scale, false};
  }
  const SDL_Rect area = usableDisplayArea();
  if (area.w > 0 && area.h > 0) {
    remembered->width = std::min(remembered->width, area.w);
    remembered->height = std::min(remembered->height, area.h);
  }
  remembered->width = std::max(remembered->width, width_);
  remembered->height = std::max(remembered->height, height_);
  return *remembered;
}

DesktopBackend::~DesktopBackend() {
  if (memory_ && window_ != nullptr) {
    const bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    memory_->remember(width_, height_, RememberedWindow{windowedWidth_, windowedHeight_, isFull});
  }
  quitWatcher_.reset();
  // Other copies' requests raise this window through SDL: they must end before SDL does.
  oneCopy_.reset();
  gamepads_.stop();
  // Closing a dead X connection would end the process in Xlib; the system frees it all anyway.
  if (wait_->isDisplayGone()) return;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopBackend::present(const Surface& screen, const RECT* rect) {
  if (screen.width != width_ || screen.height != height_ || windowSurface_ == nullptr || wait_->isDisplayGone()) return;
  int left = 0, top = 0, right = width_, bottom = height_;
  if (rect != nullptr) {
    left = std::max<int>(rect->left, 0);
    top = std::max<int>(rect->top, 0);
    right = std::min<int>(rect->right, width_);
    bottom = std::min<int>(rect->bottom, height_);
  }
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y)
    std::memcpy(shown_.row(y) + left, screen.row(y) + left, sizeof(Pixel) * static_cast<size_t>(right - left));
  drawScaled(left, top, right, bottom);
  const int scale = fit_.scale;
  SDL_Rect changed{fit_.left + left * scale, fit_.top + top * scale, (right - left) * scale, (bottom - top) * scale};
  SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  ++windowUpdates_;
}

// Enlarges a rectangle of the shown screen into the window's pixels: each device pixel becomes a
// scale x scale block, the first window row of each device row is built and the others are copies.
void DesktopBackend::drawScaled(int left, int top, int right, int bottom) {
  SDL_Surface& target = *windowSurface_;
  if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
  const int scale = fit_.scale;
  const bool isDirect = isXrgb(*target.format);
  const size_t rowBytes = static_cast<size_t>(right - left) * scale * target.format->BytesPerPixel;
  for (int y = top; y < bottom; ++y) {
    auto* first = static_cast<Uint8*>(target.pixels) + static_cast<ptrdiff_t>(fit_.top + y * scale) * target.pitch +
                  static_cast<ptrdiff_t>(fit_.left + left * scale) * target.format->BytesPerPixel;
    const Pixel* source = shown_.row(y);
    for (int x = left; x < right; ++x) {
      const Pixel pixel = source[x];
      const Uint32 value = isDirect ? pixel : SDL_MapRGB(target.format, pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF);
      for (int i = 0; i < scale; ++i)
        std::memcpy(first + (static_cast<size_t>(x - left) * scale + i) * target.format->BytesPerPixel, &value,
                    target.format->BytesPerPixel);
    }
    for (int i = 1; i < scale; ++i) std::memcpy(first + static_cast<ptrdiff_t>(i) * target.pitch, first, rowBytes);
  }
  if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
}

// After the window changed size (or first opened): the picture at the largest scale that fits, centred,
// on a dark border. The device's screen keeps its size.
void DesktopBackend::refit() {
  windowSurface_ = SDL_GetWindowSurface(window_);
  if (windowSurface_ == nullptr) return;
  fit_ = fitScreenInWindow(width_, height_, windowSurface_->w, windowSurface_->h);
  SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, kBorderGrey, kBorderGrey, kBorderGrey));
  if (windowSurface_->w >= width_ && windowSurface_->h >= height_) drawScaled(0, 0, width_, height_);
  SDL_UpdateWindowSurface(window_);
  ++windowUpdates_;
}

// Full screen takes the display's size; the size to come back to is the one the window had before.
void DesktopBackend::noteWindowedSize() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

void DesktopBackend::toggleFullScreen() {
  const bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopBackend::waitInput(InputEvent& event, int timeoutMs) {
  const uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(std::max(timeoutMs, 0));
  // The program has run since the last wait and may have presented.
  wait_->noteDisplayUsed();
  for (;;) {
    if (gamepads_.next(event, SDL_GetTicks64())) return true;
    SDL_Event sdlEvent;
    bool hasFailed = false;
    if (!waitForEvent(sdlEvent, deadline, timeoutMs >= 0, hasFailed)) {
      if (hasFailed) {  // The event system itself failed: there will be no more input.
        event = InputEvent{};
        return true;
      }
      if (timeoutMs >= 0 && SDL_GetTicks64() >= deadline) return false;
      continue;
    }
    if (gamepads_.handle(sdlEvent, SDL_GetTicks64())) continue;
    if (translate(sdlEvent, event)) return true;
    if (mayHaveUsedTheDisplay(sdlEvent)) wait_->noteDisplayUsed();
  }
}

// One wait for an SDL event, until the deadline (when there is one) or until the pads must be looked
// at: SDL reads pads only when it pumps, and the X connection says nothing about them, so a wait
// that ends for the pads has the next one pump. False when the wait ended with no event.
bool DesktopBackend::waitForEvent(SDL_Event& sdlEvent, uint64_t deadline, bool hasDeadline, bool& hasFailed) {
  const uint64_t now = SDL_GetTicks64();
  int waitMs = hasDeadline ? static_cast<int>(now >= deadline ? 0 : deadline - now) : -1;
  const int padLookMs = gamepads_.msUntilNextLook(now);
  const bool isForPads = padLookMs >= 0 && (waitMs < 0 || padLookMs < waitMs);
  if (isForPads) waitMs = padLookMs;
  if (wait_->next(sdlEvent, waitMs)) return true;
  hasFailed = waitMs < 0;
  if (isForPads) wait_->noteDisplayUsed();
  return false;
}

// Whether handling an event the program never sees may have used the X connection: a raise, full
// screen or a redraw after exposure may; a key or a mouse event that is ignored does not.
bool DesktopBackend::mayHaveUsedTheDisplay(const SDL_Event& sdlEvent) {
  switch (sdlEvent.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return sdlEvent.key.keysym.sym == SDLK_F11;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return false;
    default:
      return true;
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
      return translateWindowEvent(sdlEvent);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (sdlEvent.key.keysym.sym == SDLK_F11) {
        if (sdlEvent.type == SDL_KEYDOWN && sdlEvent.key.repeat == 0) toggleFullScreen();
        return false;
      }
      event.key = deviceKeyFor(sdlEvent.key.keysym.sym);
      event.kind = sdlEvent.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      return event.key != DeviceKey::None;
    case SDL_MOUSEWHEEL:
      return translateWheel(sdlEvent, event);
    default:
      if (sdlEvent.type == quitEvent_) {
        event.kind = InputEvent::Kind::Quit;
        return true;
      }
      return translateMouse(sdlEvent, event);
  }
}

bool DesktopBackend::translateWindowEvent(const SDL_Event& sdlEvent) {
  switch (sdlEvent.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      noteWindowedSize();
      refit();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The window's pixels are still in memory; the display only needs them again.
      SDL_UpdateWindowSurface(window_);
      ++windowUpdates_;
      break;
    default:
      break;
  }
  return false;
}

// Window pixels become device pixels through the fit; outside the screen (on the border) a press is
// ignored, and a held stylus is kept on the screen's edge.
bool DesktopBackend::translateMouse(const SDL_Event& sdlEvent, InputEvent& event) {
  int x = 0;
  int y = 0;
  if (sdlEvent.type == SDL_MOUSEBUTTONDOWN || sdlEvent.type == SDL_MOUSEBUTTONUP) {
    if (sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
    x = sdlEvent.button.x;
    y = sdlEvent.button.y;
  } else if (sdlEvent.type == SDL_MOUSEMOTION) {
    if (!isStylusDown_) return false;
    x = sdlEvent.motion.x;
    y = sdlEvent.motion.y;
  } else {
    return false;
  }
  const ScreenPoint point = screenPointAt(fit_, x, y);
  const bool isOnScreen = shown_.contains(point.x, point.y);
  event.x = std::clamp(point.x, 0, width_ - 1);
  event.y = std::clamp(point.y, 0, height_ - 1);
  if (sdlEvent.type == SDL_MOUSEBUTTONDOWN) {
    if (!isOnScreen) return false;
    isStylusDown_ = true;
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
    event.kind = InputEvent::Kind::StylusDown;
    return true;
  }
  if (!isStylusDown_) return false;
  if (sdlEvent.type == SDL_MOUSEBUTTONUP) {
    isStylusDown_ = false;
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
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
  wait_->wake();
}

void DesktopBackend::watchQuitRequests(int fd) {
  quitWatcher_.reset();
  if (fd >= 0) quitWatcher_ = std::make_unique<QuitWatcher>(fd, quitEvent_, *wait_);
}

// Each notch of the wheel over the picture, at the pointer's device pixel; over the border it is ignored.
bool DesktopBackend::translateWheel(const SDL_Event& sdlEvent, InputEvent& event) {
  int notches = sdlEvent.wheel.y;
  if (sdlEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches == 0) return false;
  const ScreenPoint point = screenPointAt(fit_, sdlEvent.wheel.mouseX, sdlEvent.wheel.mouseY);
  if (!shown_.contains(point.x, point.y)) return false;
  event.kind = InputEvent::Kind::Wheel;
  event.x = point.x;
  event.y = point.y;
  event.notches = notches;
  return true;
}

uint64_t DesktopBackend::nowMs() { return SDL_GetTicks64(); }

void DesktopBackend::sleepMs(uint32_t ms) { SDL_Delay(ms); }

Surface DesktopBackend::captureWindow() {
  Surface capture;
  if (windowSurface_ == nullptr) return capture;
  SDL_Surface& source = *windowSurface_;
  capture = Surface(source.w, source.h);
  if (SDL_MUSTLOCK(&source) && SDL_LockSurface(&source) != 0) return capture;
  SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGB888,
                    capture.pixels.data(), static_cast<int>(sizeof(Pixel)) * source.w);
  if (SDL_MUSTLOCK(&source)) SDL_UnlockSurface(&source);
  return capture;
}

uint32_t DesktopBackend::windowId() const { return SDL_GetWindowID(window_); }

}  // namespace device
