// Tests of the running device: the screen is presented before every sleep and wait, time runs on the
// backend's clock, and a run starts from its options and ends with its exit code in the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device_time.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/device/device_runtime.h"
#include "platform/device/device_startup.h"
#include "platform/device/event_log.h"
#include "platform/gdi/drawn_area.h"
#include "platform/resources/screen_metrics.h"
#include "support/temp_folder.h"

namespace {

using device::DeviceOptions;
using device::HeadlessBackend;
using device::InputEvent;
using support::TempFolder;

// Installs a headless device of the given size without a script, and switches it off afterwards.
class RunningDevice {
 public:
  RunningDevice(int width, int height) {
    DeviceOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.isHeadless = true;
    auto backend = std::make_unique<HeadlessBackend>(width, height, nullptr, nullptr);
    headless_ = backend.get();
    device::installDevice(std::make_unique<device::DeviceRuntime>(options, std::move(backend)));
  }
  ~RunningDevice() { device::removeDevice(); }

  HeadlessBackend& headless() { return *headless_; }

 private:
  HeadlessBackend* headless_;
};

TEST(DeviceRuntime, SleepShowsWhatWasDrawnAndLetsTheTimePass) {
  RunningDevice device(16, 12);
  device::runtime().screen().at(3, 4) = 0x00ABCDEF;
  device::runtime().drawnArea().add(RECT{3, 4, 4, 5});
  EXPECT_EQ(GetTickCount(), 0u);
  Sleep(20);
  EXPECT_EQ(device.headless().presentedScreen().at(3, 4), 0x00ABCDEFu);
  Sleep(150);
  EXPECT_EQ(GetTickCount(), 170u);
}

TEST(DeviceRuntime, WaitingForInputShowsTheScreenFirst) {
  RunningDevice device(16, 12);
  device::runtime().screen().at(15, 11) = 0x00112233;
  device::runtime().drawnArea().add(RECT{15, 11, 16, 12});
  InputEvent event;
  ASSERT_TRUE(device::waitForInput(event, 40));
  EXPECT_EQ(event.kind, InputEvent::Kind::Quit);
  EXPECT_EQ(device.headless().presentedScreen().at(15, 11), 0x00112233u);
}

// A tile at one corner and the panel at the other are presented as drawn, and nothing between them:
// a present of their bounds would compare or copy the whole screen.
TEST(DeviceRuntime, AreasDrawnApartArePresentedApart) {
  RunningDevice device(16, 12);
  device::runtime().screen().at(0, 0) = 0x00000001;
  device::runtime().screen().at(15, 11) = 0x00000002;
  device::runtime().screen().at(8, 6) = 0x00000003;  // on the screen, but never said to be drawn
  device::runtime().drawnArea().add(RECT{0, 0, 1, 1});
  device::runtime().drawnArea().add(RECT{15, 11, 16, 12});
  Sleep(1);
  EXPECT_EQ(device.headless().presentedScreen().at(0, 0), 0x00000001u);
  EXPECT_EQ(device.headless().presentedScreen().at(15, 11), 0x00000002u);
  EXPECT_EQ(device.headless().presentedScreen().at(8, 6), 0x00000000u);
}

// Drawing that touches a kept area joins it; past the most areas kept apart, a new one joins the area
// it enlarges least; taking the areas empties them.
TEST(DrawnArea, KeepsAFewAreasApartAndJoinsWhatTouches) {
  device::DrawnArea drawn;
  drawn.add(RECT{0, 0, 10, 10});
  drawn.add(RECT{10, 0, 20, 10});  // shares an edge: joins
  drawn.add(RECT{100, 100, 110, 110});
  drawn.add(RECT{200, 0, 210, 10});
  drawn.add(RECT{0, 200, 10, 210});
  drawn.add(RECT{105, 120, 110, 125});  // a fifth, apart from all: joins the nearest
  drawn.add(RECT{5, 5, 5, 5});          // empty: nothing
  const std::span<const RECT> areas = drawn.take();
  ASSERT_EQ(areas.size(), device::DrawnArea::kMostAreas);
  EXPECT_TRUE(device::rect::equal(areas[0], RECT{0, 0, 20, 10}));
  EXPECT_TRUE(device::rect::equal(areas[1], RECT{100, 100, 110, 125}));
  EXPECT_TRUE(device::rect::equal(areas[2], RECT{200, 0, 210, 10}));
  EXPECT_TRUE(device::rect::equal(areas[3], RECT{0, 200, 10, 210}));
  EXPECT_TRUE(drawn.isEmpty());
  EXPECT_TRUE(drawn.take().empty());
}

TEST(DeviceRuntime, TheScreenMetricsFollowTheDevice) {
  RunningDevice device(320, 240);
  EXPECT_EQ(device::runtime().screen().width, 320);
  EXPECT_EQ(device::screenWidth(), 320);
  EXPECT_EQ(device::screenHeight(), 240);
}

TEST(DeviceRuntime, WithoutSetUpADefaultHeadlessDeviceIsMadeOnFirstUse) {
  device::removeDevice();
  EXPECT_EQ(device::runtime().screen().width, 240);
  EXPECT_EQ(device::runtime().screen().height, 320);
  EXPECT_EQ(device::screenHeight(), 320);
  Sleep(3710);
  EXPECT_EQ(GetTickCount(), 3710u) << "the default device's clock is virtual";
  device::removeDevice();
}

TEST(DeviceStartup, AHeadlessRunLogsItsExitCode) {
  TempFolder folder;
  folder.write("script.txt", "wait 100\n");
  DeviceOptions options;
  options.isHeadless = true;
  options.folder = folder.host();
  options.scriptPath = folder.host() + "/script.txt";
  options.logPath = folder.host() + "/run.jsonl";
  std::string error;
  ASSERT_EQ(device::startDevice(options, error), 0) << error;
  InputEvent event;
  EXPECT_TRUE(device::waitForInput(event, -1));
  EXPECT_EQ(GetTickCount(), 100u);
  EXPECT_EQ(device::scriptLineLocation(12), folder.host() + "/script.txt:12");
  EXPECT_EQ(device::finishRun(7), 7);
  EXPECT_EQ(folder.read("run.jsonl"), "{\"event\":\"exit\",\"code\":7}\n");
  EXPECT_FALSE(device::eventLog().isOpen());
}

TEST(DeviceStartup, AFailedRunSaysWhyLogsItAndEndsWithExitCode3) {
  TempFolder folder;
  folder.write("script.txt", "tap 1 1\nkey ENTER\n");
  DeviceOptions options;
  options.scriptPath = folder.host() + "/script.txt";
  options.isHeadless = true;
  options.logPath = folder.host() + "/run.jsonl";
  auto run = [&] {
    std::string error;
    if (device::startDevice(options, error) != 0) return;
    InputEvent event;
    while (device::waitForInput(event, -1)) {
    }
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(device::kDeviceFailureExitCode),
              "cablora: .*script.txt:2: unknown key 'ENTER'");
  EXPECT_EQ(folder.read("run.jsonl").rfind("{\"event\":\"failure\",\"message\":\"", 0), 0u);
  EXPECT_NE(folder.read("run.jsonl").find("\n{\"event\":\"exit\",\"code\":3}\n"), std::string::npos);
}

TEST(DeviceStartup, UnusableOptionValuesAreBadOptions) {
  TempFolder folder;
  struct Case {
    std::string folder, script, log;
    std::string mentions;
  };
  const Case cases[] = {
      {folder.host() + "/missing", "", "", "no such folder"},
      {"", folder.host() + "/missing.txt", "", "cannot read the script"},
      {"", "", folder.host() + "/missing/run.jsonl", "cannot write the log"},
      {"", "", "/proc/version", "cannot write the log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    DeviceOptions options;
    options.isHeadless = true;
    options.folder = c.folder;
    options.scriptPath = c.script;
    options.logPath = c.log;
    std::string error;
    EXPECT_EQ(device::startDevice(options, error), device::kBadOptionsExitCode);
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    device::finishRun(device::kBadOptionsExitCode);
  }
}

}  // namespace
