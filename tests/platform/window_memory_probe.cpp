// A small program for the window memory test: desktop windows (Xvfb in CI) opened and closed one after
// another with XDG_CONFIG_HOME set to the folder given as the argument. The size and full screen of
// one run must come back in the next; a damaged file, a size larger than the display and a run with a
// scale are each checked. Exit code 0 when everything held; otherwise it says what did not.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "sdl_leak_check_off.h"

#include "platform/backends/desktop/desktop_backend.h"

namespace {

using device::DesktopBackend;
using device::InputEvent;

int failures = 0;
std::string memoryFile;

void check(bool condition, const std::string& what) {
  if (!condition) {
    std::fprintf(stderr, "window memory probe: %s\n", what.c_str());
    ++failures;
  }
}

std::string fileText() {
  std::ifstream in(memoryFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& text) { std::ofstream(memoryFile, std::ios::binary) << text; }

std::unique_ptr<DesktopBackend> open(int scale) {
  std::string error;
  auto backend = DesktopBackend::create(240, 320, scale, error);
  if (!backend) std::fprintf(stderr, "window memory probe: %s\n", error.c_str());
  return backend;
}

SDL_Window* windowOf(const DesktopBackend& backend) { return SDL_GetWindowFromID(backend.windowId()); }

// Lets SDL deliver what the window system did until the window has the size asked for (bounded).
void settle(DesktopBackend& backend, int width, int height) {
  InputEvent event;
  for (int i = 0; i < 50; ++i) {
    int w = 0, h = 0;
    SDL_GetWindowSize(windowOf(backend), &w, &h);
    if (w == width && h == height) break;
    backend.waitInput(event, 50);
  }
  while (backend.waitInput(event, 100)) {
  }
}

std::string sizeOf(const DesktopBackend& backend) {
  int w = 0, h = 0;
  SDL_GetWindowSize(windowOf(backend), &w, &h);
  return std::to_string(w) + "x" + std::to_string(h);
}

bool isFullScreen(const DesktopBackend& backend) {
  return (SDL_GetWindowFlags(windowOf(backend)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void checkSizeAndFullScreenComeBack() {
  {
    auto backend = open(0);
    if (!backend) return;
    SDL_SetWindowSize(windowOf(*backend), 300, 500);
    settle(*backend, 300, 500);
  }
  check(fileText() == "cablora desktop window 1\n240x320 window 300x500 windowed\n", "after a resize the file holds: " + fileText());
  {
    auto backend = open(0);
    if (!backend) return;
    check(sizeOf(*backend) == "300x500", "the resized window came back at " + sizeOf(*backend));
    check(!isFullScreen(*backend), "the window came back full screen");
    SDL_SetWindowFullscreen(windowOf(*backend), SDL_WINDOW_FULLSCREEN_DESKTOP);
    settle(*backend, 1024, 768);
  }
  check(fileText() == "cablora desktop window 1\n240x320 window 300x500 full-screen\n", "after full screen the file holds: " + fileText());
  auto backend = open(0);
  if (!backend) return;
  check(isFullScreen(*backend), "full screen did not come back");
}

void checkDamageAndOversizeAndScale() {
  writeFile("cablora desktop window 1\n240x320 window 300x500 sideways\n");
  {
    auto backend = open(0);
    if (!backend) return;
    check(sizeOf(*backend) == "480x640", "with a damaged file the window opened at " + sizeOf(*backend));
  }
  check(fileText() == "cablora desktop window 1\n240x320 window 480x640 windowed\n", "the damaged file was not replaced: " + fileText());
  writeFile("cablora desktop window 1\n240x320 window 5000x4000 windowed\n");
  {
    auto backend = open(0);
    if (!backend) return;
    SDL_Rect area{};
    SDL_GetDisplayUsableBounds(0, &area);
    int w = 0, h = 0;
    SDL_GetWindowSize(windowOf(*backend), &w, &h);
    check(w <= area.w && h <= area.h, "a size larger than the display opened at " + sizeOf(*backend));
  }
  const std::string remembered = "cablora desktop window 1\n240x320 window 300x500 windowed\n";
  writeFile(remembered);
  {
    auto backend = open(1);
    if (!backend) return;
    check(sizeOf(*backend) == "240x320", "a run with a scale opened at " + sizeOf(*backend));
    SDL_SetWindowSize(windowOf(*backend), 400, 600);
    settle(*backend, 400, 600);
  }
  check(fileText() == remembered, "a run with a scale changed the file: " + fileText());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  setenv("XDG_CONFIG_HOME", argv[1], 1);
  memoryFile = std::string(argv[1]) + "/cablora/desktop-window";
  checkSizeAndFullScreenComeBack();
  checkDamageAndOversizeAndScale();
  return failures == 0 ? 0 : 1;
}
