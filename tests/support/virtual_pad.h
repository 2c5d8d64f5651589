// Test support: a virtual game controller that SDL attaches inside the test process, for the desktop
// backend's gamepad probes (the machine may have no device for a real one).
#pragma once

#include <SDL.h>

namespace test {

// Attaches a pad with every standard button and axis of a game controller; its joystick index, or -1
// (SDL_GetError says why).
inline int attachVirtualPad() {
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.name = "Virtual test pad";
  return SDL_JoystickAttachVirtualEx(&pad);
}

}  // namespace test
