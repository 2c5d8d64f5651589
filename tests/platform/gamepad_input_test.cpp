// Tests of the desktop's gamepads: the button mapping and the left stick's dead zone as pure rules,
// and, under Xvfb, a virtual game controller driving a real desktop device (the probe program).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "platform/backends/desktop/gamepad_input.h"
#include "support/xvfb_run.h"

namespace {

using device::DeviceKey;
using device::GamepadInput;

// The mapping takes a uint8_t, so SDL_CONTROLLER_BUTTON_INVALID, which is -1 in SDL, arrives as
// 255. The lookup therefore has to answer None for values beyond SDL's button list as well as for
// real buttons without a key.
TEST(GamepadInput, ButtonsTheDeviceHasNoKeyForMeanNothing) {
  for (auto button : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_GUIDE,
                      SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_INVALID})
    EXPECT_EQ(device::deviceKeyForPadButton(static_cast<uint8_t>(button)), DeviceKey::None) << button;
}

// The key already held is an input of stickDirection, so the dead zone needs no stored state: the
// same lean can give a key or None depending on what was held. The first case with a lean puts
// both axes one short of the press threshold, so the axes must be judged singly; the diagonal's
// length, about 1.4 times as much, would pass.
TEST(GamepadInput, TheLeftStickHasADeadZoneAndLetsGoOnlyNearTheMiddle) {
  constexpr int press = GamepadInput::kStickPress, release = GamepadInput::kStickRelease;
  struct Case {
    const char* name;
    int x, y;
    DeviceKey held, expected;
  };
  const Case cases[] = {
      {"resting", 0, 0, DeviceKey::None, DeviceKey::None},
      {"a lean short of half way", press - 1, -(press - 1), DeviceKey::None, DeviceKey::None},
      {"half way left", -press, 0, DeviceKey::None, DeviceKey::Left},
      {"half way right", press, 0, DeviceKey::None, DeviceKey::Right},
      {"up (y grows downwards)", 0, -32768, DeviceKey::None, DeviceKey::Up},
      {"down", 100, 32767, DeviceKey::None, DeviceKey::Down},
      {"the larger lean wins", 20000, -25000, DeviceKey::None, DeviceKey::Up},
      {"held left, easing back but past the release", -(release + 1), 0, DeviceKey::Left, DeviceKey::Left},
      {"held left, back inside the release", -release, 0, DeviceKey::Left, DeviceKey::None},
      {"held left, swung over to the right", 30000, 0, DeviceKey::Left, DeviceKey::Right},
      {"held down, rolled towards the left but still down", -14000, 12000, DeviceKey::Down, DeviceKey::Down},
  };
  for (const Case& c : cases) EXPECT_EQ(device::stickDirection(c.x, c.y, c.held), c.expected) << c.name;
}

TEST(GamepadInput, AVirtualPadDrivesARealDesktopDevice) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const int status =
      std::system((support::xvfbRun() + " -s '-screen 0 800x600x24' " + std::string(CABLORA_GAMEPAD_PROBE)).c_str());
  // The exit code means something only if the child ended normally, so a death by signal stops the
  // test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the probe's messages are above";
}

}  // namespace
