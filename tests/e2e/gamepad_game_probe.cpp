// A small program for the desktop gamepad test: the real game on a desktop device (Xvfb in CI) whose
// only input is a virtual game controller that SDL attaches inside this process. Each argument after
// the folders is one step, a comma-separated list of buttons (a, b, back, start, leftshoulder,
// rightshoulder, dpup, dpdown, dpleft, dpright; "-" for none), each pressed and let go; a second
// after a step the screen as presented is written to OUTDIR/stepN.png. After the last step the
// device is switched off. Usage: gamepad_game_probe FOLDER OUTDIR STEP...
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device_entry.h"
#include "platform.h"
#include "platform/backends/desktop/desktop_backend.h"
#include "platform/backends/headless/png_file.h"
#include "platform/device/device_startup.h"
#include "platform/device/device_runtime.h"
#include "platform/resources/program_module.h"
#include "platform/services/program_path.h"
#include "support/virtual_pad.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using device::Backend;
using device::DesktopBackend;
using device::InputEvent;

// Long enough for a turn's animation to end, as the headless script's `wait 1000` lets it.
constexpr uint64_t kSettleMs = 1000;
// A pad's key that does not come in this long never will.
constexpr int kKeyGiveUpMs = 5000;

int failures = 0;

void fail(const std::string& what) {
  std::fprintf(stderr, "gamepad game probe: %s\n", what.c_str());
  ++failures;
}

// What the probe does next: press one button (and wait for its key down, then let go and wait for
// its key up), or shoot the screen.
struct Action {
  SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;  // invalid: a shot
  int shot = 0;
};

std::vector<Action> actionsFrom(int count, char** steps) {
  std::vector<Action> actions;
  for (int i = 0; i < count; ++i) {
    std::istringstream names(steps[i]);
    std::string name;
    while (std::getline(names, name, ',')) {
      if (name == "-") continue;
      const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
      if (button == SDL_CONTROLLER_BUTTON_INVALID) fail("no such button: " + name);
      else actions.push_back(Action{button, 0});
    }
    actions.push_back(Action{SDL_CONTROLLER_BUTTON_INVALID, i});
  }
  return actions;
}

// The desktop backend with a pad that presses itself: at each quiet point (a second after the last
// key) it takes the next action. Everything else is the desktop backend's own.
class PadDrivenBackend : public Backend {
 public:
  PadDrivenBackend(std::unique_ptr<DesktopBackend> desktop, SDL_Joystick* pad, std::vector<Action> actions,
                   std::string outDir)
      : desktop_(std::move(desktop)), pad_(pad), actions_(std::move(actions)), outDir_(std::move(outDir)),
        shown_(240, 320), lastActivityMs_(SDL_GetTicks64()) {}

  void present(const device::Surface& screen, const RECT* rect) override {
    desktop_->present(screen, rect);
    shown_ = screen;
  }
  uint64_t nowMs() override { return desktop_->nowMs(); }
  void sleepMs(uint32_t ms) override { desktop_->sleepMs(ms); }

  bool waitInput(InputEvent& event, int timeoutMs) override {
    const uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      const uint64_t now = SDL_GetTicks64();
      if (timeoutMs >= 0 && now >= deadline) return false;
      const int remaining = timeoutMs < 0 ? -1 : static_cast<int>(deadline - now);
      if (isKeyAwaited_) {
        if (awaitKey(event, remaining)) return true;
        continue;
      }
      const uint64_t settledAt = lastActivityMs_ + kSettleMs;
      if (now < settledAt) {
        const int settle = static_cast<int>(settledAt - now);
        if (desktop_->waitInput(event, remaining < 0 ? settle : std::min(remaining, settle))) return true;
        continue;
      }
      if (next_ == actions_.size()) {
        event = InputEvent{};  // switched off
        return true;
      }
      takeAction(actions_[next_++]);
    }
  }

 private:
  void takeAction(const Action& action) {
    lastActivityMs_ = SDL_GetTicks64();
    if (action.button == SDL_CONTROLLER_BUTTON_INVALID) {
      std::string error;
      if (!device::writePngFile(shown_, outDir_ + "/step" + std::to_string(action.shot) + ".png", error)) fail(error);
      return;
    }
    button_ = action.button;
    isDownAwaited_ = true;
    isKeyAwaited_ = true;
    keyAskedMs_ = SDL_GetTicks64();
    SDL_JoystickSetVirtualButton(pad_, button_, SDL_PRESSED);
  }

  // Passes on what the desktop gives; the pad's key down lets the button go, its key up ends the press.
  bool awaitKey(InputEvent& event, int remaining) {
    if (SDL_GetTicks64() > keyAskedMs_ + kKeyGiveUpMs) {
      fail(std::string("no key came for button ") + SDL_GameControllerGetStringForButton(button_));
      isKeyAwaited_ = false;
      return false;
    }
    if (!desktop_->waitInput(event, remaining < 0 ? 100 : std::min(remaining, 100))) return false;
    const auto expected = isDownAwaited_ ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    if (event.kind == expected) {
      if (isDownAwaited_) SDL_JoystickSetVirtualButton(pad_, button_, SDL_RELEASED);
      else isKeyAwaited_ = false;
      isDownAwaited_ = false;
      keyAskedMs_ = lastActivityMs_ = SDL_GetTicks64();
    }
    return true;
  }

  std::unique_ptr<DesktopBackend> desktop_;
  SDL_Joystick* pad_;
  std::vector<Action> actions_;
  std::string outDir_;
  device::Surface shown_;
  size_t next_ = 0;
  uint64_t lastActivityMs_;
  uint64_t keyAskedMs_ = 0;
  SDL_GameControllerButton button_ = SDL_CONTROLLER_BUTTON_INVALID;
  bool isKeyAwaited_ = false;
  bool isDownAwaited_ = false;
};

// A game controller with every standard button, attached and taken by the device.
SDL_Joystick* plugInPad(DesktopBackend& desktop) {
  const int index = test::attachVirtualPad();
  SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  InputEvent event;
  for (int i = 0; i < 100 && desktop.gamepads().padCount() == 0; ++i) desktop.waitInput(event, 20);
  if (pad == nullptr || desktop.gamepads().padCount() != 1) fail(std::string("no virtual pad: ") + SDL_GetError());
  return pad;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string error;
  auto desktop = DesktopBackend::create(240, 320, 1, error);
  if (!desktop) {
    fail(error);
    return 3;
  }
  SDL_Joystick* pad = plugInPad(*desktop);
  if (pad == nullptr || failures > 0) return 1;
  const std::vector<Action> actions = actionsFrom(argc - 3, argv + 3);
  device::setProgramFolder(argv[1]);
  device::DeviceOptions options;
  options.scale = 1;
  options.folder = argv[1];
  device::installDevice(std::make_unique<device::DeviceRuntime>(
      options, std::make_unique<PadDrivenBackend>(std::move(desktop), pad, actions, argv[2])));
  char16_t commandLine[] = u"";
  const int exitCode = WinMain(device::programInstance(), nullptr, commandLine, SW_SHOW);
  device::finishRun(exitCode);
  return failures == 0 && exitCode == 0 ? 0 : 1;
}
