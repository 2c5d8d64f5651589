// Speed of the game itself on the headless device, run in this process: one turn through the main
// window's message table and one off-screen repaint, each beside a plain copy of the pixels it
// changes, and what a start costs beyond its pauses.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform.h"
#include "platform/device/device_options.h"
#include "platform/device/device_runtime.h"
#include "platform/device/device_startup.h"
#include "platform/resources/program_module.h"
#include "platform/window/window_system.h"
#include "play/game_window.h"
#include "play/program_module.h"
#include "support/memory_surface.h"

namespace {

namespace fs = std::filesystem;

// A data file with one puzzle that no turn solves: corner cables everywhere and a computer at
// (0, 0) with no server, so every tap on the board is a counted turn and no message box opens.
void writeDataFile(const fs::path& path) {
  constexpr size_t record0 = 78 + 8 + 2;
  std::vector<uint8_t> bytes(record0 + 6 + 92, 0);
  bytes[77] = 1;  // one record, big-endian
  bytes[81] = static_cast<uint8_t>(record0);
  bytes[record0 + 1] = 1;  // one puzzle
  const size_t entry = record0 + 6;
  for (size_t cell = 0; cell < 90; ++cell) bytes[entry + 2 + cell] = 0x03;
  bytes[entry + 2] = 0x01;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const fs::path benchFolder = fs::temp_directory_path() / ("cablora-game-bench-" + std::to_string(getpid()));
GameWindow* benchWindow = nullptr;

// Takes the game, its windows, the device and the folder down when the benchmarks are done.
void takeDown() {
  DestroyWindow(benchWindow->hwnd);
  delete benchWindow;
  device::resetWindowSystem();
  device::removeDevice();
  fs::remove_all(benchFolder);
}

// The headless device with the game's main window on a 240x320 screen, set up once for the whole
// process on first use.
GameWindow& game() {
  static GameWindow* window = [] {
    const fs::path& folder = benchFolder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeDataFile(folder / "Bench.pdb");
    device::DeviceOptions options;
    options.isHeadless = true;
    options.folder = folder.string();
    std::string error;
    if (device::startDevice(options, error) != 0) throw std::runtime_error(error);
    instanceHandle = resourceModule = device::programInstance();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.lpszClassName = windowClassName;
    RegisterClassW(&windowClass);
    benchWindow = new GameWindow();
    std::atexit(&takeDown);
    return benchWindow;
  }();
  return *window;
}

// A tap on tile (5, 5) goes through the message table: the turn, its cells drawn, the panel drawn.
void turnThroughTheMessageTable(benchmark::State& state) {
  GameWindow& window = game();
  const LPARAM point = MAKELPARAM(5 * 24 + 12, 5 * 24 + 12);
  const uint32_t turnsBefore = window.turnCount;
  for (auto _ : state) {
    SendMessageW(window.hwnd, WM_LBUTTONDOWN, 0, point);
    SendMessageW(window.hwnd, WM_LBUTTONUP, 0, point);
  }
  // One counted turn per tap shows that every tap reached the board.
  state.counters["turnsPerTap"] = static_cast<double>(window.turnCount - turnsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(turnThroughTheMessageTable);

// A full repaint: the background, every cell and the panel drawn off screen and copied in one
// operation (the kept bitmap's picture of the board is forgotten first, so nothing is reused).
void offScreenRepaint(benchmark::State& state) {
  GameWindow& window = game();
  for (auto _ : state) {
    window.boardPicture.isValid = false;
    InvalidateRect(window.hwnd, nullptr, FALSE);
    UpdateWindow(window.hwnd);
  }
}
BENCHMARK(offScreenRepaint);

// A repaint with nothing changed since the last (as when a box over the window closes): the kept
// bitmap still holds the board, so only the panel is drawn again before the copy.
void offScreenRepaintUnchanged(benchmark::State& state) {
  GameWindow& window = game();
  for (auto _ : state) {
    InvalidateRect(window.hwnd, nullptr, FALSE);
    UpdateWindow(window.hwnd);
  }
}
BENCHMARK(offScreenRepaintUnchanged);

// The baselines the two above are held against: plain copies of the same pixels through a window
// context, from a memory bitmap made once. A turn changes one tile and the panel; a repaint the whole
// client area.
class CopyBaseline {
 public:
  explicit CopyBaseline(HWND window)
      : window_(window),
        client_(clientRect(window)),
        memory_(CreateCompatibleBitmap(nullptr, client_.right, client_.bottom)) {}
  const RECT& client() const { return client_; }
  void copy(const std::vector<RECT>& areas) const {
    HDC screen = GetDC(window_);
    for (const RECT& area : areas) {
      BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_.dc(), area.left,
             area.top, SRCCOPY);
    }
    ReleaseDC(window_, screen);
  }

 private:
  static RECT clientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
  }

  HWND window_;
  RECT client_;
  MemorySurface memory_;
};

void copyOfTheTurnsPixels(benchmark::State& state) {
  GameWindow& window = game();
  const CopyBaseline baseline(window.hwnd);
  BITMAP panel{};
  GetObjectW(window.panelBitmap, sizeof(panel), &panel);
  const ScreenLayout& layout = *window.layout;
  const std::vector<RECT> areas = {
      RECT{5 * 24, 5 * 24, 6 * 24, 6 * 24},
      RECT{layout.panelX, layout.panelY, layout.panelX + panel.bmWidth, layout.panelY + panel.bmHeight},
  };
  for (auto _ : state) baseline.copy(areas);
}
BENCHMARK(copyOfTheTurnsPixels);

void copyOfTheClientArea(benchmark::State& state) {
  GameWindow& window = game();
  const CopyBaseline baseline(window.hwnd);
  const std::vector<RECT> areas = {baseline.client()};
  for (auto _ : state) baseline.copy(areas);
}
BENCHMARK(copyOfTheClientArea);

// A start with its transition: the pauses pass on the virtual clock, so the real time measured is
// what the start costs beyond them (drawing the sweeps, loading the entry, saving the progress).
void startBeyondItsPauses(benchmark::State& state) {
  GameWindow& window = game();
  DWORD virtualMs = 0;
  for (auto _ : state) {
    const DWORD before = GetTickCount();
    benchmark::DoNotOptimize(window.startPuzzle(0));
    virtualMs += GetTickCount() - before;
  }
  state.counters["pausesMs"] = benchmark::Counter(static_cast<double>(virtualMs) / static_cast<double>(state.iterations()));
}
BENCHMARK(startBeyondItsPauses)->Unit(benchmark::kMillisecond);

}  // namespace
