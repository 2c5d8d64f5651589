// The desktop backend's gamepads: SDL game controllers (with SDL's mapping database), taken and dropped
// as they are plugged in and out, their buttons and left stick turned into the device's keys.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/seam/backend.h"

union SDL_Event;
struct _SDL_GameController;

namespace device {

class GamepadInput {
 public:
  // SDL reads pads only when the backend pumps its events: with a pad attached at about the rate a pad
  // reports, without one a slow look for a new pad.
  static constexpr int kPadLookMs = 8;
  static constexpr int kNewPadLookMs = 1000;
  // A held direction repeats as a held arrow key does under X's default settings.
  static constexpr int kRepeatDelayMs = 660;
  static constexpr int kRepeatIntervalMs = 40;
  // The left stick is a direction past half its travel, and lets go only back inside a quarter,
  // so a stick resting near the edge of the dead zone does not chatter.
  static constexpr int kStickPress = 16384;
  static constexpr int kStickRelease = 8192;

  GamepadInput() = default;
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // Starts SDL's game controller support; without it (false) the desktop simply has no pads.
  bool start();
  // Lets go of the pads and ends the support; must come before SDL itself ends, which frees them.
  void stop();
  // Takes an SDL event that concerns pads (true), queueing the device keys it means; a pad plugged in
  // or out is taken or dropped without a word to the device.
  bool handle(const SDL_Event& sdlEvent, uint64_t nowMs);
  // The next queued key, or a repeat of the held direction when one is due.
  bool next(InputEvent& event, uint64_t nowMs);
  // How long the backend may wait before it must pump for the pads again (negative: no need).
  int msUntilNextLook(uint64_t nowMs) const;
  // How many pads are attached now.
  int padCount() const { return static_cast<int>(pads_.size()); }

 private:
  void takePad(int deviceIndex);
  void dropPad(int32_t instanceId);
  void handleButton(uint8_t button, bool isDown, uint64_t nowMs);
  void handleStick(uint8_t axis, int16_t value, uint64_t nowMs);
  void press(DeviceKey key, uint64_t nowMs);
  void release(DeviceKey key);

  bool isStarted_ = false;
  std::vector<_SDL_GameController*> pads_;
  std::deque<InputEvent> queued_;
  int stickX_ = 0;
  int stickY_ = 0;
  DeviceKey stickDirection_ = DeviceKey::None;
  DeviceKey repeating_ = DeviceKey::None;  // the direction held last, which repeats
  uint64_t nextRepeatMs_ = 0;
};

// The device key a pad's button means (None for buttons the device has no key for).
DeviceKey deviceKeyForPadButton(uint8_t button);

// The direction the left stick points to, with the dead zone: `held` is the direction it pointed to
// before, which it keeps until it comes back inside the release threshold.
DeviceKey stickDirection(int x, int y, DeviceKey held);

}  // namespace device
