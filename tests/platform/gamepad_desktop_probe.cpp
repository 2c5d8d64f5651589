// A small program for the desktop gamepad test: a desktop device's window (Xvfb in CI) and a virtual
// game controller that SDL attaches inside this process. Its buttons and stick must reach the device
// as the keys the mapping gives them, a held direction must repeat, and a pad pulled out and plugged
// in again must keep working. Exit code 0 when everything held; otherwise it says what did not.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "sdl_leak_check_off.h"

#include "platform/backends/desktop/desktop_backend.h"
#include "support/virtual_pad.h"

namespace {

using device::DesktopBackend;
using device::DeviceKey;
using device::InputEvent;

int failures = 0;

void check(bool condition, const std::string& what) {
  if (!condition) {
    std::fprintf(stderr, "gamepad desktop probe: %s\n", what.c_str());
    ++failures;
  }
}

std::string describe(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Quit) return "nothing";
  const char* kind = event.kind == InputEvent::Kind::KeyDown ? "down" : event.kind == InputEvent::Kind::KeyUp ? "up" : "other";
  return std::string(kind) + " of key " + std::to_string(static_cast<unsigned>(event.key));
}

// The next key the device gets, passing over what the window manager sends; Quit when none came.
InputEvent nextKey(DesktopBackend& backend, int timeoutMs = 2000) {
  InputEvent event;
  const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(timeoutMs);
  while (SDL_GetTicks64() < end) {
    if (!backend.waitInput(event, static_cast<int>(end - SDL_GetTicks64()))) break;
    if (event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp) return event;
  }
  return InputEvent{};
}

void expectKey(DesktopBackend& backend, InputEvent::Kind kind, DeviceKey key, const std::string& what) {
  const InputEvent event = nextKey(backend);
  check(event.kind == kind && event.key == key, what + " came as " + describe(event));
}

// Plugs the pad in and waits until the device has taken it.
SDL_Joystick* plugIn(DesktopBackend& backend) {
  const int index = test::attachVirtualPad();
  check(index >= 0, std::string("no virtual pad: ") + SDL_GetError());
  SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  InputEvent event;
  for (int i = 0; i < 50 && backend.gamepads().padCount() == 0; ++i) backend.waitInput(event, 20);
  check(backend.gamepads().padCount() == 1, "the plugged-in pad was not taken");
  return pad;
}

void pressAndRelease(DesktopBackend& backend, SDL_Joystick* pad, SDL_GameControllerButton button, DeviceKey key,
                     const std::string& name) {
  SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
  expectKey(backend, InputEvent::Kind::KeyDown, key, "pressing " + name);
  SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
  expectKey(backend, InputEvent::Kind::KeyUp, key, "letting go of " + name);
}

void checkButtons(DesktopBackend& backend, SDL_Joystick* pad) {
  struct Case {
    SDL_GameControllerButton button;
    DeviceKey key;
    const char* name;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, DeviceKey::Up, "d-pad up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DeviceKey::Down, "d-pad down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DeviceKey::Left, "d-pad left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DeviceKey::Right, "d-pad right"},
      {SDL_CONTROLLER_BUTTON_A, DeviceKey::Return, "the south button"},
      {SDL_CONTROLLER_BUTTON_B, DeviceKey::Escape, "the east button"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DeviceKey::SoftLeft, "the left shoulder"},
      {SDL_CONTROLLER_BUTTON_BACK, DeviceKey::SoftLeft, "Back"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, DeviceKey::SoftRight, "the right shoulder"},
      {SDL_CONTROLLER_BUTTON_START, DeviceKey::SoftRight, "Start"},
  };
  for (const Case& c : cases) pressAndRelease(backend, pad, c.button, c.key, c.name);
  // A button the device has no key for gives nothing, and is not mistaken for the next one.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_RELEASED);
  pressAndRelease(backend, pad, SDL_CONTROLLER_BUTTON_A, DeviceKey::Return, "the south button after the west one");
}

// A held direction repeats its key down until it is let go.
void checkRepeat(DesktopBackend& backend, SDL_Joystick* pad) {
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
  expectKey(backend, InputEvent::Kind::KeyDown, DeviceKey::Right, "holding d-pad right");
  expectKey(backend, InputEvent::Kind::KeyDown, DeviceKey::Right, "d-pad right held on");
  expectKey(backend, InputEvent::Kind::KeyDown, DeviceKey::Right, "d-pad right held on longer");
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_RELEASED);
  InputEvent event = nextKey(backend);
  while (event.kind == InputEvent::Kind::KeyDown && event.key == DeviceKey::Right) event = nextKey(backend);
  check(event.kind == InputEvent::Kind::KeyUp && event.key == DeviceKey::Right, "letting go came as " + describe(event));
  event = nextKey(backend, 1000);
  check(event.kind == InputEvent::Kind::Quit, "after letting go came " + describe(event));
}

// The left stick: a small lean is inside the dead zone; a lean past half way is the direction.
void checkStick(DesktopBackend& backend, SDL_Joystick* pad) {
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -6000);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 5000);
  InputEvent event = nextKey(backend, 300);
  check(event.kind == InputEvent::Kind::Quit, "a lean inside the dead zone came as " + describe(event));
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  expectKey(backend, InputEvent::Kind::KeyDown, DeviceKey::Down, "the stick leant down");
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  event = nextKey(backend);
  while (event.kind == InputEvent::Kind::KeyDown && event.key == DeviceKey::Down) event = nextKey(backend);
  check(event.kind == InputEvent::Kind::KeyUp && event.key == DeviceKey::Down, "the stick let go came as " + describe(event));
}

}  // namespace

int main() {
  std::string error;
  auto backend = DesktopBackend::create(240, 320, 1, error);
  if (!backend) {
    std::fprintf(stderr, "gamepad desktop probe: %s\n", error.c_str());
    return 3;
  }
  SDL_Joystick* pad = plugIn(*backend);
  if (pad == nullptr) return 1;
  checkButtons(*backend, pad);
  checkRepeat(*backend, pad);
  checkStick(*backend, pad);
  // Pulled out and plugged in again, the pad is dropped and taken again, and keeps working.
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(0);
  InputEvent event;
  for (int i = 0; i < 50 && backend->gamepads().padCount() != 0; ++i) backend->waitInput(event, 20);
  check(backend->gamepads().padCount() == 0, "the pulled-out pad was not dropped");
  pad = plugIn(*backend);
  if (pad == nullptr) return 1;
  pressAndRelease(*backend, pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DeviceKey::SoftLeft, "the left shoulder after a new plug-in");
  SDL_JoystickClose(pad);
  return failures == 0 ? 0 : 1;
}
