// The program's entry point: one copy per device, the window class, the main window's run and the end.
#include "play/game_window.h"
#include "play/program_module.h"

namespace {

// Both kinds of window paint their own background, so the class brush is never seen.
constexpr uintptr_t classBackground = SYS_COLOR_FLAG | 16;

ATOM registerWindowClass() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &DefWindowProcW;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(classBackground);
  windowClass.lpszClassName = windowClassName;
  return RegisterClassW(&windowClass);
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  instanceHandle = resourceModule = instance;
  InitHTMLControl(instanceHandle);
  const ATOM windowClass = registerWindowClass();

  if (HWND running = FindWindowW(windowClassName, nullptr)) {
    // Another copy is running: it comes to the front and this one ends.
    SetForegroundWindow(running);
  } else {
    GameWindow game;
    game.runModal();
  }
  UnregisterClassW(MAKEINTATOM(windowClass), instanceHandle);
  return 0;
}
