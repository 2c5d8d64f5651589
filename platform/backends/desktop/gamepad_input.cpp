// Gamepads on the desktop: SDL game controller events turned into the device's keys, with the left
// stick's dead zone and the repeat of a held direction.
#include "platform/backends/desktop/gamepad_input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace device {
namespace {

struct PadButtonKey {
  SDL_GameControllerButton button;
  DeviceKey key;
};

// One mapping for every pad: the d-pad is the directional pad, the south button the action key in its
// middle, the east button back, and the shoulders or Back/Start the soft keys under the menu bar.
constexpr PadButtonKey kPadButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DeviceKey::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DeviceKey::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DeviceKey::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DeviceKey::Right},
    {SDL_CONTROLLER_BUTTON_A, DeviceKey::Return},         {SDL_CONTROLLER_BUTTON_B, DeviceKey::Escape},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DeviceKey::SoftLeft}, {SDL_CONTROLLER_BUTTON_BACK, DeviceKey::SoftLeft},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, DeviceKey::SoftRight}, {SDL_CONTROLLER_BUTTON_START, DeviceKey::SoftRight},
};

bool isDirection(DeviceKey key) {
  return key == DeviceKey::Left || key == DeviceKey::Right || key == DeviceKey::Up || key == DeviceKey::Down;
}

// How far the stick leans towards `direction` (negative: away from it).
int leanTowards(int x, int y, DeviceKey direction) {
  switch (direction) {
    case DeviceKey::Left: return -x;
    case DeviceKey::Right: return x;
    case DeviceKey::Up: return -y;
    case DeviceKey::Down: return y;
    default: return 0;
  }
}

InputEvent keyEvent(InputEvent::Kind kind, DeviceKey key) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  return event;
}

}  // namespace

DeviceKey deviceKeyForPadButton(uint8_t button) {
  for (const PadButtonKey& entry : kPadButtonKeys)
    if (entry.button == button) return entry.key;
  return DeviceKey::None;
}

DeviceKey stickDirection(int x, int y, DeviceKey held) {
  if (isDirection(held) && leanTowards(x, y, held) > GamepadInput::kStickRelease) return held;
  if (std::max(std::abs(x), std::abs(y)) < GamepadInput::kStickPress) return DeviceKey::None;
  if (std::abs(x) >= std::abs(y)) return x < 0 ? DeviceKey::Left : DeviceKey::Right;
  return y < 0 ? DeviceKey::Up : DeviceKey::Down;
}

GamepadInput::~GamepadInput() { stop(); }

void GamepadInput::stop() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  if (isStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  isStarted_ = false;
}

bool GamepadInput::start() {
  // Pads that are attached already arrive as plug-in events at the first pump.
  isStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return isStarted_;
}

bool GamepadInput::handle(const SDL_Event& sdlEvent, uint64_t nowMs) {
  switch (sdlEvent.type) {
    case SDL_CONTROLLERDEVICEADDED:
      takePad(sdlEvent.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      dropPad(sdlEvent.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleButton(sdlEvent.cbutton.button, sdlEvent.type == SDL_CONTROLLERBUTTONDOWN, nowMs);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      handleStick(sdlEvent.caxis.axis, sdlEvent.caxis.value, nowMs);
      return true;
    default:
      // The raw joystick events behind the controller events, and the pads' own reports, mean nothing more.
      return sdlEvent.type >= SDL_JOYAXISMOTION && sdlEvent.type < SDL_FINGERDOWN;
  }
}

bool GamepadInput::next(InputEvent& event, uint64_t nowMs) {
  if (!queued_.empty()) {
    event = queued_.front();
    queued_.pop_front();
    return true;
  }
  if (repeating_ == DeviceKey::None || nowMs < nextRepeatMs_) return false;
  nextRepeatMs_ = std::max(nextRepeatMs_ + kRepeatIntervalMs, nowMs);
  event = keyEvent(InputEvent::Kind::KeyDown, repeating_);
  return true;
}

int GamepadInput::msUntilNextLook(uint64_t nowMs) const {
  if (!isStarted_) return -1;
  if (!queued_.empty()) return 0;
  if (pads_.empty()) return kNewPadLookMs;
  if (repeating_ != DeviceKey::None && nextRepeatMs_ <= nowMs + kPadLookMs)
    return static_cast<int>(nextRepeatMs_ > nowMs ? nextRepeatMs_ - nowMs : 0);
  return kPadLookMs;
}

void GamepadInput::takePad(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;
  // SDL announces a pad once per plug-in, but a pad open twice would be closed only once.
  if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads_.push_back(pad);
}

// A pad pulled out while a direction is held lets it go, so nothing repeats for ever.
void GamepadInput::dropPad(int32_t instanceId) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
  auto found = std::find(pads_.begin(), pads_.end(), pad);
  if (pad == nullptr || found == pads_.end()) return;
  SDL_GameControllerClose(pad);
  pads_.erase(found);
  if (repeating_ != DeviceKey::None) release(repeating_);
  stickDirection_ = DeviceKey::None;
  stickX_ = stickY_ = 0;
}

void GamepadInput::handleButton(uint8_t button, bool isDown, uint64_t nowMs) {
  const DeviceKey key = deviceKeyForPadButton(button);
  if (key == DeviceKey::None) return;
  if (isDown) press(key, nowMs);
  else release(key);
}

void GamepadInput::handleStick(uint8_t axis, int16_t value, uint64_t nowMs) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = value;
  else if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = value;
  else return;
  const DeviceKey direction = stickDirection(stickX_, stickY_, stickDirection_);
  if (direction == stickDirection_) return;
  if (stickDirection_ != DeviceKey::None) release(stickDirection_);
  stickDirection_ = direction;
  if (direction != DeviceKey::None) press(direction, nowMs);
}

void GamepadInput::press(DeviceKey key, uint64_t nowMs) {
  queued_.push_back(keyEvent(InputEvent::Kind::KeyDown, key));
  if (!isDirection(key)) return;
  repeating_ = key;
  nextRepeatMs_ = nowMs + kRepeatDelayMs;
}

void GamepadInput::release(DeviceKey key) {
  queued_.push_back(keyEvent(InputEvent::Kind::KeyUp, key));
  if (key == repeating_) repeating_ = DeviceKey::None;
}

}  // namespace device
