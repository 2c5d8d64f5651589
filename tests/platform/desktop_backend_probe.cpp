// A small program that opens the desktop backend on a display (Xvfb in CI), presents a screen, checks
// that the window shows it enlarged without blur, feeds it input through SDL and closes it. With the
// argument `unreachable` it checks instead that a display that does not answer fails at once.
// Exit code 0 when everything held; otherwise it says what did not.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sdl_leak_check_off.h"

#include "platform/backends/desktop/desktop_backend.h"

namespace {

using device::DesktopBackend;
using device::InputEvent;
using device::Surface;

int failures = 0;

void check(bool condition, const std::string& what) {
  if (!condition) {
    std::fprintf(stderr, "desktop backend probe: %s\n", what.c_str());
    ++failures;
  }
}

Surface checkerboard(int width, int height) {
  Surface screen(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) screen.at(x, y) = (x + y) % 2 ? 0x00FF8000 : 0x000040C0;
  }
  return screen;
}

// Every device pixel must cover a scale x scale block of window pixels of exactly its colour.
void checkScaledPicture(DesktopBackend& backend, const Surface& screen, int scale) {
  Surface window = backend.captureWindow();
  check(window.width == screen.width * scale && window.height == screen.height * scale,
        "the window is " + std::to_string(window.width) + "x" + std::to_string(window.height));
  if (window.width != screen.width * scale || window.height != screen.height * scale) return;
  int wrong = 0;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) wrong += (window.at(x, y) & 0xFFFFFF) != screen.at(x / scale, y / scale);
  }
  check(wrong == 0, std::to_string(wrong) + " window pixels differ from the enlarged screen");
}

// SDL turns window pixels into device pixels only for events addressed to the renderer's window.
void pushMouse(const DesktopBackend& backend, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  event.button.windowID = backend.windowId();
  SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

// Waits for the next event the device cares about. The desktop sends focus and expose events too, and
// the X pointer resting over the window moves the held stylus; those are passed over.
InputEvent nextInput(DesktopBackend& backend) {
  InputEvent event;
  do {
    if (!backend.waitInput(event, 2000)) {
      event.kind = InputEvent::Kind::Quit;
      event.text = "timeout";
    }
  } while (event.kind == InputEvent::Kind::StylusMove);
  return event;
}

void checkInput(DesktopBackend& backend, int scale) {
  pushMouse(backend, SDL_MOUSEBUTTONDOWN, 50 * scale + 1, 100 * scale + 1);
  InputEvent down = nextInput(backend);
  check(down.kind == InputEvent::Kind::StylusDown && down.x == 50 && down.y == 100,
        "a click at window (" + std::to_string(50 * scale + 1) + ", " + std::to_string(100 * scale + 1) +
            ") came as kind " + std::to_string(static_cast<int>(down.kind)) + " at " + std::to_string(down.x) +
            "," + std::to_string(down.y));
  pushMouse(backend, SDL_MOUSEBUTTONUP, 50 * scale, 100 * scale);
  check(nextInput(backend).kind == InputEvent::Kind::StylusUp, "no stylus up");
  pushKey(SDLK_KP_ENTER);
  InputEvent key = nextInput(backend);
  check(key.kind == InputEvent::Kind::KeyDown && key.key == device::DeviceKey::Return, "keypad Enter is not Return");
  pushKey(SDLK_F2);
  check(nextInput(backend).key == device::DeviceKey::SoftRight, "F2 is not the right soft key");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  InputEvent last = nextInput(backend);
  check(last.kind == InputEvent::Kind::Quit && last.text.empty(), "closing the window is not Quit");
}

}  // namespace

int checkUnreachableDisplay() {
  setenv("DISPLAY", ":987", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  check(DesktopBackend::create(240, 320, 2, error) == nullptr, "a window opened on display :987");
  check(error.find("--headless") != std::string::npos, "the message does not mention --headless: " + error);
  return failures == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "unreachable") == 0) return checkUnreachableDisplay();
  struct Case {
    int width, height, scale;
  };
  for (Case c : {Case{240, 320, 2}, Case{320, 240, 3}}) {
    std::string error;
    auto backend = DesktopBackend::create(c.width, c.height, c.scale, error);
    if (!backend) {
      std::fprintf(stderr, "desktop backend probe: %s\n", error.c_str());
      return 1;
    }
    Surface screen = checkerboard(c.width, c.height);
    backend->present(screen, nullptr);
    checkScaledPicture(*backend, screen, c.scale);
    checkInput(*backend, c.scale);
  }
  return failures == 0 ? 0 : 1;
}
