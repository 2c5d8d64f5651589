// A small program for the desktop key test: a desktop backend's window (Xvfb in the test) whose key
// presses it prints on stdout as the device receives them, one line each ("key 13"), until Escape
// has come twice in a row or the window closes. An argument asks for that scale instead of 1.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "sdl_leak_check_off.h"
#include "platform/backends/desktop/desktop_backend.h"

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 1;
  std::string error;
  std::unique_ptr<device::DesktopBackend> backend = device::DesktopBackend::create(240, 320, scale, error);
  if (!backend) {
    std::fprintf(stderr, "desktop keys probe: %s\n", error.c_str());
    return 3;
  }
  backend->present(device::Surface(240, 320, 0x808080), nullptr);
  std::puts("shown");
  std::fflush(stdout);
  int escapesInARow = 0;
  device::InputEvent event;
  while (escapesInARow < 2 && backend->waitInput(event, -1)) {
    if (event.kind == device::InputEvent::Kind::Quit) break;
    if (event.kind != device::InputEvent::Kind::KeyDown) continue;
    std::printf("key %d\n", static_cast<int>(event.key));
    std::fflush(stdout);
    escapesInARow = event.key == device::DeviceKey::Escape ? escapesInARow + 1 : 0;
  }
  return 0;
}
