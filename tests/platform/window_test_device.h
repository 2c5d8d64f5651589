// A device for window-system tests: a 240x320 screen, a virtual clock and scripted input (events and
// waits), installed for one test and taken down with every window after it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform.h"
#include "platform/device/device_runtime.h"

namespace device::testing {

// Input as a list of steps: an event is delivered at the next wait; a pause lets its milliseconds of
// virtual time pass (a shorter wait takes part of it and returns no input). When the steps run out,
// every wait answers that the device is switched off, except a mere look (a timeout of 0).
class ScriptedBackend : public Backend {
 public:
  struct Pause {
    uint64_t ms;
  };
  std::deque<std::variant<InputEvent, Pause>> steps;
  std::vector<int> timeouts;  // of every wait, in order
  // The rectangle of every present, in order; how many presents came before each wait; and the screen
  // as presented (black, as the device's screen starts, until something is presented).
  std::vector<RECT> presents;
  std::vector<size_t> presentsBeforeWait;
  Surface shown;
  // Waits at which what was presented differed from the screen: something drawn was not presented.
  int waitsShowingOldPixels = 0;
  // How many times a wait answered that the device is switched off.
  int quits = 0;

  void present(const Surface& screen, const RECT* rect) override {
    RECT area = rect ? *rect : RECT{0, 0, screen.width, screen.height};
    presents.push_back(area);
    screen_ = &screen;
    if (shown.width != screen.width || shown.height != screen.height) shown = Surface(screen.width, screen.height);
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, screen.height); ++y)
      for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, screen.width); ++x)
        shown.at(x, y) = screen.at(x, y);
  }
  bool waitInput(InputEvent& event, int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    presentsBeforeWait.push_back(presents.size());
    if (screen_ && screen_->pixels != shown.pixels) ++waitsShowingOldPixels;
    while (!steps.empty()) {
      if (auto* input = std::get_if<InputEvent>(&steps.front())) {
        event = *input;
        steps.pop_front();
        return true;
      }
      Pause& pause = std::get<Pause>(steps.front());
      if (timeoutMs >= 0 && static_cast<uint64_t>(timeoutMs) <= pause.ms) {
        now += static_cast<uint64_t>(timeoutMs);
        pause.ms -= static_cast<uint64_t>(timeoutMs);
        if (pause.ms == 0) steps.pop_front();
        return false;
      }
      now += pause.ms;
      steps.pop_front();
    }
    if (timeoutMs == 0) return false;
    ++quits;
    event = InputEvent{};
    event.kind = InputEvent::Kind::Quit;
    return true;
  }
  uint64_t nowMs() override { return now; }
  void sleepMs(uint32_t ms) override { now += ms; }

  uint64_t now = 0;

 private:
  const Surface* screen_ = nullptr;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeviceOptions options;
    options.isHeadless = true;
    auto scripted = std::make_unique<ScriptedBackend>();
    backend_ = scripted.get();
    installDevice(std::make_unique<DeviceRuntime>(options, std::move(scripted)));
  }
  void TearDown() override { resetDevice(); }

  ScriptedBackend& backend() { return *backend_; }
  Surface& screen() { return runtime().screen(); }

  void stylus(InputEvent::Kind kind, int x, int y) {
    InputEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    backend_->steps.push_back(event);
  }
  void tap(int x, int y) {
    stylus(InputEvent::Kind::StylusDown, x, y);
    stylus(InputEvent::Kind::StylusUp, x, y);
  }
  void key(UINT code) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = static_cast<DeviceKey>(code);
    backend_->steps.push_back(event);
    event.kind = InputEvent::Kind::KeyUp;
    backend_->steps.push_back(event);
  }
  void pause(uint64_t ms) { backend_->steps.push_back(ScriptedBackend::Pause{ms}); }

  // Registers a class with the given procedure and background; unregistered with the system.
  static void registerClass(const char16_t* name, WNDPROC procedure, HBRUSH background = nullptr) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    ASSERT_NE(RegisterClassW(&windowClass), 0);
  }

  // Dispatches until the queue and the paints are done, without waiting at the device.
  static void pumpPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
  }

 private:
  ScriptedBackend* backend_ = nullptr;
};

}  // namespace device::testing
