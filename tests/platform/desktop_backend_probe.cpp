// A small program that opens the desktop backend on a display (Xvfb in CI), presents a screen, checks
// that the window shows it enlarged without blur, feeds it input through SDL and closes it. With the
// argument `unreachable` it checks instead that a display that does not answer fails at once.
// Exit code 0 when everything held; otherwise it says what did not.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "sdl_leak_check_off.h"

#include "platform/backends/desktop/desktop_backend.h"

namespace {

using device::DesktopBackend;
using device::InputEvent;
using device::Surface;

int failures = 0;
std::string currentCase;  // which case a failure belongs to

void pushMouseAt(const DesktopBackend& backend, Uint32 type, int x, int y);
InputEvent nextInput(DesktopBackend& backend);

void check(bool condition, const std::string& what) {
  if (!condition) {
    std::fprintf(stderr, "desktop backend probe: %s%s\n", currentCase.c_str(), what.c_str());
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

// Every device pixel must cover a scale x scale block of window pixels of exactly its colour, at the
// fit's place; the border around it is one dark colour.
void checkScaledPicture(DesktopBackend& backend, const Surface& screen, int scale) {
  Surface window = backend.captureWindow();
  const device::WindowFit fit = backend.fit();
  check(fit.scale == scale, "the scale is " + std::to_string(fit.scale) + ", not " + std::to_string(scale));
  check(window.width >= screen.width * scale && window.height >= screen.height * scale,
        "the window is " + std::to_string(window.width) + "x" + std::to_string(window.height));
  if (fit.scale != scale || window.width < screen.width * scale || window.height < screen.height * scale) return;
  int wrong = 0;
  int borderColours = 0;
  const device::Pixel border = window.at(0, 0) & 0xFFFFFF;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const int sx = x - fit.left, sy = y - fit.top;
      const bool inside = sx >= 0 && sy >= 0 && sx < screen.width * scale && sy < screen.height * scale;
      if (inside) wrong += (window.at(x, y) & 0xFFFFFF) != screen.at(sx / scale, sy / scale);
      else borderColours += (window.at(x, y) & 0xFFFFFF) != border;
    }
  }
  check(wrong == 0, std::to_string(wrong) + " window pixels differ from the enlarged screen");
  check(borderColours == 0, std::to_string(borderColours) + " border pixels are not the border's colour");
  const bool hasBorder = window.width > screen.width * scale || window.height > screen.height * scale;
  check(!hasBorder || (((border >> 16) & 0xFF) < 0x40 && ((border >> 8) & 0xFF) < 0x40 && (border & 0xFF) < 0x40),
        "the border is not dark");
}

// Lets SDL deliver what the window manager did, until the window has the size asked for (bounded: a
// busy machine may take its time; a window that never gets there fails the check below).
void settle(DesktopBackend& backend, int width, int height) {
  InputEvent event;
  for (int i = 0; i < 100; ++i) {
    const Surface window = backend.captureWindow();
    if (window.width == width && window.height == height) break;
    backend.waitInput(event, 100);
  }
  while (backend.waitInput(event, 100)) {
  }
}

// A window made larger than the picture keeps it whole, at the largest whole scale, centred.
void checkResize(DesktopBackend& backend, const Surface& screen, SDL_Window* window) {
  SDL_SetWindowSize(window, screen.width * 2 + 37, screen.height * 3 + 11);
  settle(backend, screen.width * 2 + 37, screen.height * 3 + 11);
  checkScaledPicture(backend, screen, 2);
  check(backend.fit().left == 37 / 2 + 0 && backend.fit().top == (screen.height + 11) / 2,
        "the picture is not centred: " + std::to_string(backend.fit().left) + "," + std::to_string(backend.fit().top));
  // A tap on the border is not a tap on the screen; one on the picture lands on its device pixel.
  pushMouseAt(backend, SDL_MOUSEBUTTONDOWN, 2, 2);
  pushMouseAt(backend, SDL_MOUSEBUTTONDOWN, backend.fit().left + 2 * 7, backend.fit().top + 2 * 9 + 1);
  InputEvent down = nextInput(backend);
  check(down.kind == InputEvent::Kind::StylusDown && down.x == 7 && down.y == 9,
        "a click on the resized picture came at " + std::to_string(down.x) + "," + std::to_string(down.y));
  pushMouseAt(backend, SDL_MOUSEBUTTONUP, backend.fit().left, backend.fit().top);
  nextInput(backend);
}

// Presenting a small rectangle sends only that to the display, and changes only its pixels.
void checkPartialPresent(DesktopBackend& backend, Surface screen) {
  const int before = backend.windowUpdates();
  for (int y = 10; y < 20; ++y)
    for (int x = 5; x < 25; ++x) screen.at(x, y) = 0x00123456;
  screen.at(100, 100) = 0x00FFFFFF;  // drawn but outside the rectangle: must not show yet
  RECT area{5, 10, 25, 20};
  backend.present(screen, &area);
  check(backend.windowUpdates() == before + 1, "a present did not update the window exactly once");
  Surface window = backend.captureWindow();
  const device::WindowFit fit = backend.fit();
  check((window.at(fit.left + 5 * fit.scale, fit.top + 10 * fit.scale) & 0xFFFFFF) == 0x123456, "the area was not shown");
  check((window.at(fit.left + 100 * fit.scale, fit.top + 100 * fit.scale) & 0xFFFFFF) != 0xFFFFFF,
        "a pixel outside the presented area was shown");
  RECT empty{30, 30, 30, 40};
  backend.present(screen, &empty);
  check(backend.windowUpdates() == before + 1, "an empty present updated the window");
}

// The picture is made by the CPU: no OpenGL library is loaded into the process.
void checkNoGraphicsDriver() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  for (const char* library : {"libGL", "libEGL", "libLLVM", "_dri.so", "libgallium"})
    check(text.str().find(library) == std::string::npos, std::string("the process loaded ") + library);
}

// A click at the window point of device pixel (x, y) and a bit more.
void pushMouse(const DesktopBackend& backend, Uint32 type, int x, int y) {
  pushMouseAt(backend, type, backend.fit().left + x, backend.fit().top + y);
}

void pushMouseAt(const DesktopBackend& backend, Uint32 type, int x, int y) {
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
// the X pointer resting over the window moves the held stylus; those are passed over. A wait that
// times out gives a stylus move, which stands for nothing here.
InputEvent nextInput(DesktopBackend& backend) {
  InputEvent event;
  do {
    if (!backend.waitInput(event, 2000)) return InputEvent{InputEvent::Kind::StylusMove};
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
  check(nextInput(backend).kind == InputEvent::Kind::Quit, "closing the window is not Quit");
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
  // On Xvfb's 1280x1024 screen: 0 asks for the largest scale that fits, a larger one is reduced to it.
  struct Case {
    int width, height, requested, scale;
  };
  for (Case c : {Case{240, 320, 2, 2}, Case{320, 240, 3, 3}, Case{240, 320, 0, 3}, Case{240, 320, 4, 3}}) {
    currentCase = std::to_string(c.width) + "x" + std::to_string(c.height) + " at scale " + std::to_string(c.requested) + ": ";
    std::string error;
    auto backend = DesktopBackend::create(c.width, c.height, c.requested, error);
    if (!backend) {
      std::fprintf(stderr, "desktop backend probe: %s\n", error.c_str());
      return 1;
    }
    Surface screen = checkerboard(c.width, c.height);
    backend->present(screen, nullptr);
    if (c.requested == 0 || c.requested > c.scale) {
      // The default, and the most a larger request gets, is the largest scale whose window fits the
      // usable area the display reports now (on a loaded machine Xvfb has been seen to report its
      // 1024x768 default for a moment, between one window's end and the next one's start).
      SDL_Rect area{};
      SDL_GetDisplayUsableBounds(0, &area);
      const int largest = device::largestFittingScale(c.width, c.height, area.w, area.h);
      c.scale = c.requested == 0 ? largest : std::min(c.requested, largest);
      check(c.scale >= 2, "a 1280x1024 display got scale " + std::to_string(c.scale));
    }
    checkScaledPicture(*backend, screen, c.scale);
    checkPartialPresent(*backend, screen);
    backend->present(screen, nullptr);
    checkResize(*backend, screen, SDL_GetWindowFromID(backend->windowId()));
    checkInput(*backend, 2);
  }
  checkNoGraphicsDriver();
  return failures == 0 ? 0 : 1;
}
