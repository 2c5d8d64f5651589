// A small program for the desktop smoke test of the menus: a desktop device (Xvfb in CI) with a window
// and its menu bar; the test's mouse opens the Game menu, closes it with a tap outside, then taps the
// window. Exit code 0 when the menu opened once, sent no command, and the last tap reached the window.
// It says on stdout when its window is shown and when the menu opens and closes.
#include <cstdio>
#include <memory>
#include <string>

#include "menu_test_resources.h"
#include "sdl_leak_check_off.h"
#include "platform.h"
#include "platform/device/device_runtime.h"

namespace {

constexpr int kGiveUpMs = 20000;

struct Probe {
  HWND window = nullptr;
  int menusOpened = 0;
  int commands = 0;
  bool hasPainted = false;
  bool hasSaidMenuClosed = false;
};

Probe probe;

// Each step the test waits for is said on stdout as it happens, so the test's next action waits for
// the effect of the one before instead of for a pause.
void say(const char* step) {
  std::puts(step);
  std::fflush(stdout);
}

LRESULT probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && !probe.hasPainted) {
    probe.hasPainted = true;
    say("shown");
  }
  if (message == WM_INITMENUPOPUP && ++probe.menusOpened == 1) say("menu opened");
  if (message == WM_COMMAND) ++probe.commands;
  if (message == WM_LBUTTONDOWN) PostQuitMessage(probe.menusOpened == 1 && probe.commands == 0 ? 0 : 1);
  if (message == WM_TIMER) {
    std::fprintf(stderr, "menu desktop probe: no tap reached the window in time\n");
    PostQuitMessage(2);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main() {
  device::DeviceOptions options;
  options.scale = 1;
  std::string error;
  std::unique_ptr<device::Backend> backend = device::createBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "menu desktop probe: %s\n", error.c_str());
    return 3;
  }
  device::installDevice(std::make_unique<device::DeviceRuntime>(options, std::move(backend)));
  device::testing::MenuTestResources resources;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = probeProc;
  windowClass.lpszClassName = u"MenuProbe";
  RegisterClassW(&windowClass);
  probe.window = CreateWindowExW(0, u"MenuProbe", u"Menu probe", WS_CAPTION, 0, 26, 240, 268, nullptr, nullptr, nullptr, nullptr);
  SHMENUBARINFO info{};
  info.cbSize = sizeof(info);
  info.hwndParent = probe.window;
  info.nToolBarId = 101;
  if (!SHCreateMenuBar(&info)) return 4;
  ShowWindow(probe.window, SW_SHOW);
  SetTimer(probe.window, 1, kGiveUpMs, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    // A menu runs its own loop inside the dispatch of the tap that opened it: back here, it has closed.
    if (probe.menusOpened > 0 && !probe.hasSaidMenuClosed) {
      probe.hasSaidMenuClosed = true;
      say("menu closed");
    }
  }
  if (message.wParam != 0)
    std::fprintf(stderr, "menu desktop probe: %d menus opened, %d commands\n", probe.menusOpened, probe.commands);
  device::resetDevice();
  return static_cast<int>(message.wParam);
}
