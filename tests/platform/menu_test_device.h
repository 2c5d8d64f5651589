// A headless device for the tests of menus, the menu bar and message boxes: a script, an event log
// read back as lines, and a program window that records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/device/device_runtime.h"
#include "platform/device/event_log.h"
#include "platform/resources/resource_table.h"
#include "platform/window/window_hooks.h"
#include "support/temp_folder.h"

namespace device::testing {

using support::TempFolder;

// Installs a headless device that plays `script` (lines joined with "\n") and logs to a file of its
// own; takes every window down again at the end.
class ScriptedDevice {
 public:
  explicit ScriptedDevice(const std::string& script, int width = 240, int height = 320) {
    std::string scriptPath = folder_.host() + "/script.txt";
    std::ofstream(scriptPath) << script << "\n";
    DeviceOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.isHeadless = true;
    options.scriptPath = scriptPath;
    // Made as the device makes it, so that the script's commands reach the window system.
    std::string error;
    std::unique_ptr<Backend> backend = createHeadlessBackend(options, error);
    EXPECT_TRUE(backend) << error;
    headless_ = static_cast<HeadlessBackend*>(backend.get());
    installDevice(std::make_unique<DeviceRuntime>(options, std::move(backend)));
    EXPECT_TRUE(eventLog().open(logPath(), error)) << error;
  }
  ~ScriptedDevice() {
    resetDevice();
  }
  ScriptedDevice(const ScriptedDevice&) = delete;
  ScriptedDevice& operator=(const ScriptedDevice&) = delete;

  HeadlessBackend& headless() { return *headless_; }
  const TempFolder& folder() const { return folder_; }

  // The log's lines whose event is `name`.
  std::vector<std::string> events(const std::string& name) const {
    std::vector<std::string> found;
    std::ifstream log(logPath());
    std::string needle = "{\"event\":\"" + name + "\"";
    for (std::string line; std::getline(log, line);)
      if (line.rfind(needle, 0) == 0) found.push_back(line);
    return found;
  }

 private:
  std::string logPath() const { return folder_.host() + "/log.jsonl"; }

  TempFolder folder_;
  HeadlessBackend* headless_ = nullptr;
};

// A program window sized to the work area that records its commands, taps and timer ticks. A test may
// add its own reaction to every message.
class RecordingWindow {
 public:
  RecordingWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = u"RecordingWindow";
    RegisterClassW(&windowClass);
    RECT area = workArea();
    hwnd = CreateWindowExW(0, u"RecordingWindow", u"Recorder", WS_CAPTION, area.left, area.top,
                           area.right - area.left, area.bottom - area.top, nullptr, nullptr, nullptr, nullptr);
    current() = this;
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
  }
  ~RecordingWindow() { current() = nullptr; }

  // Gives the window the menu bar `id` of the resources in use.
  HWND addMenuBar(UINT id, DWORD flags = 0) {
    SHMENUBARINFO info{};
    info.cbSize = sizeof(info);
    info.hwndParent = hwnd;
    info.dwFlags = flags;
    info.nToolBarId = id;
    return SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
  }

  // Runs the loop of the program's main window until the quit message; returns its exit code.
  int runLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  }

  HWND hwnd = nullptr;
  std::vector<UINT> commands;  // WM_COMMAND wParams
  std::vector<LPARAM> commandLParams;
  int taps = 0;
  int timerTicks = 0;
  std::function<void(UINT message, WPARAM wParam)> onMessage;

 private:
  static RecordingWindow*& current() {
    static RecordingWindow* window = nullptr;
    return window;
  }

  static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RecordingWindow* self = current();
    if (self && window == self->hwnd) {
      if (message == WM_COMMAND) {
        self->commands.push_back(static_cast<UINT>(wParam));
        self->commandLParams.push_back(lParam);
      }
      if (message == WM_LBUTTONDOWN) ++self->taps;
      if (message == WM_TIMER) ++self->timerTicks;
      if (message == WM_DESTROY) PostQuitMessage(0);
      if (self->onMessage) self->onMessage(message, wParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

}  // namespace device::testing
