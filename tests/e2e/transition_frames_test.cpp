// In-process test of the transition that starts a puzzle: the game runs on the headless device behind a
// backend that keeps a copy of the screen at every pause of the sweep (the device presents the screen
// before it sleeps), so the test sees each frame the player sees, which no script line can reach: the
// sweep plays inside one paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "e2e/game_device.h"
#include "platform.h"
#include "platform/device/device.h"
#include "platform/device/device_runtime.h"
#include "platform/resources/program_module.h"
#include "platform/services/program_path.h"
#include "support/child_process.h"

namespace {

using device::Surface;

// The headless backend, with a copy of the screen kept at every sleep and at every wait for input.
class FrameKeepingBackend : public device::Backend {
 public:
  explicit FrameKeepingBackend(std::unique_ptr<device::Backend> inner) : inner_(std::move(inner)) {}

  struct Settled {
    size_t framesBefore;  // how many sleeps came before this wait
    Surface screen;
  };
  std::vector<Surface> frames;   // at each sleep
  std::vector<Settled> settled;  // at each wait for input

  void present(const Surface& screen, const RECT* rect) override {
    screen_ = &screen;
    inner_->present(screen, rect);
  }
  bool waitInput(device::InputEvent& event, int timeoutMs) override {
    if (screen_) settled.push_back({frames.size(), *screen_});
    return inner_->waitInput(event, timeoutMs);
  }
  uint64_t nowMs() override { return inner_->nowMs(); }
  void sleepMs(uint32_t ms) override {
    if (screen_) frames.push_back(*screen_);
    inner_->sleepMs(ms);
  }

 private:
  std::unique_ptr<device::Backend> inner_;
  const Surface* screen_ = nullptr;
};

constexpr int kClientTop = 26;
constexpr int kBoardBottom = kClientTop + 9 * 24;
constexpr int kPanelBottom = 320 - 26;
constexpr device::Pixel kWhite = 0xFFFFFF;

bool sameArea(const Surface& a, const Surface& b, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

// The cursor outline on tile (5, 4): white one pixel in from the tile's corners.
bool showsCursor(const Surface& screen) {
  return screen.at(5 * 24 + 1, kClientTop + 4 * 24 + 1) == kWhite && screen.at(5 * 24 + 21, kClientTop + 4 * 24 + 21) == kWhite;
}

// Whether the board's tiles (all but the cursor's) are as on the settled screen.
bool showsWholeBoard(const Surface& frame, const Surface& settled) {
  for (int y = kClientTop; y < kBoardBottom; ++y) {
    for (int x = 0; x < 240; ++x) {
      const bool isCursorTile = x / 24 == 5 && (y - kClientTop) / 24 == 4;
      if (!isCursorTile && frame.at(x, y) != settled.at(x, y)) return false;
    }
  }
  return true;
}

TEST(TransitionFrames, TheSweepRevealsTheWholeBoardBeforeThePanelAndTheCursor) {
  e2e::GameDevice files;
  files.writeDataFile("Show.pdb", {e2e::oneTurnPuzzle(3, 3)});
  support::writeScript(files.folder() / "script.txt", {"wait 10"});
  device::DeviceOptions options;
  options.isHeadless = true;
  options.scriptPath = (files.folder() / "script.txt").string();
  options.folder = files.folder().string();
  device::setProgramFolder(options.folder);
  std::string error;
  std::unique_ptr<device::Backend> headless = device::createBackend(options, error);
  ASSERT_TRUE(headless) << error;
  auto keeping = std::make_unique<FrameKeepingBackend>(std::move(headless));
  FrameKeepingBackend& backend = *keeping;
  device::installDevice(std::make_unique<device::DeviceRuntime>(options, std::move(keeping)));
  char16_t commandLine[] = u"";
  EXPECT_EQ(WinMain(device::programInstance(), nullptr, commandLine, SW_SHOW), 0);
  const std::vector<Surface> frames = backend.frames;
  std::vector<FrameKeepingBackend::Settled> settled = backend.settled;
  device::removeDevice();

  ASSERT_GE(frames.size(), 2u) << "the sweep pauses between its steps";
  // The screen the game settles on once the sweep is over: the first wait after the last pause.
  const auto after = std::find_if(settled.begin(), settled.end(), [&](const auto& s) { return s.framesBefore == frames.size(); });
  ASSERT_NE(after, settled.end());
  const Surface& settledScreen = after->screen;
  ASSERT_TRUE(showsCursor(settledScreen));
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    EXPECT_FALSE(sameArea(frames[i], settledScreen, kBoardBottom, kPanelBottom)) << "frame " << i << " shows the panel";
    EXPECT_FALSE(showsCursor(frames[i])) << "frame " << i << " shows the cursor";
  }
  EXPECT_TRUE(showsWholeBoard(frames.back(), settledScreen)) << "the sweep's last frame lacks tiles";
}

}  // namespace
