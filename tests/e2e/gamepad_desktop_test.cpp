// The game played with a gamepad on the desktop: under Xvfb, a virtual game controller drives the real
// game (the probe program), and each screen equals the headless device's after the same keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "e2e/game_device.h"
#include "support/xvfb_run.h"

namespace {

using e2e::GameDevice;

TEST(GamepadDesktop, APadPlaysTheGameAsTheKeysDo) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  struct Step {
    const char* name;
    std::string buttons;              // as the probe names them, pressed one after another
    std::vector<std::string> script;  // the same keys on the headless device
  };
  const std::vector<Step> steps = {
      {"tutorial page", "-", {}},
      {"tutorial closed by the left shoulder", "leftshoulder", {"key F1"}},
      {"Game menu by Back", "back", {"key F1"}},
      {"Game menu closed by the east button", "b", {"key ESCAPE"}},
      {"Puzzle menu by the right shoulder", "rightshoulder", {"key F2"}},
      {"Puzzle menu closed", "b", {"key ESCAPE"}},
      {"Puzzle menu by Start", "start", {"key F2"}},
      {"Puzzle menu closed again", "b", {"key ESCAPE"}},
      {"the cursor moved by the d-pad and a tile turned by the south button", "dpdown,dpright,a",
       {"key DOWN", "key RIGHT", "key RETURN"}},
  };
  GameDevice headless;
  GameDevice desktop;
  headless.copyShippedPack("Cablora.pdb");
  desktop.copyShippedPack("Cablora.pdb");
  std::vector<std::string> script;
  std::string arguments;
  for (size_t i = 0; i < steps.size(); ++i) {
    script.insert(script.end(), steps[i].script.begin(), steps[i].script.end());
    script.insert(script.end(), {"wait 1000", "shot step" + std::to_string(i) + ".png"});
    arguments += " " + steps[i].buttons;
  }
  ASSERT_EQ(headless.run(script), 0) << headless.errors();

  support::TempFolder shots;
  const std::string command = support::xvfbRun() + " -s '-screen 0 800x600x24' " + CABLORA_GAMEPAD_GAME_PROBE + " " +
                              desktop.folder().string() + " " + shots.path().string() + arguments;
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the probe's messages are above";
  for (size_t i = 0; i < steps.size(); ++i) {
    const e2e::Screenshot expected = headless.shot("step" + std::to_string(i) + ".png");
    const e2e::Screenshot actual = e2e::decodeImage(shots.path() / ("step" + std::to_string(i) + ".png"));
    ASSERT_EQ(expected.width, 240) << steps[i].name;
    EXPECT_TRUE(actual.width == expected.width && actual.height == expected.height &&
                actual.pixels == expected.pixels)
        << steps[i].name;
  }
}

}  // namespace
