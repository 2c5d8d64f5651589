// Speed of presenting the device's screen on the headless backend: what every wait and sleep costs.
#include <benchmark/benchmark.h>

#include "platform/backends/headless/headless_backend.h"

namespace {

void presentWholeScreen(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  device::HeadlessBackend backend(width, height, nullptr, nullptr);
  device::Surface screen(width, height, 0x00336699);
  for (auto _ : state) {
    screen.at(0, 0) ^= 1;  // a change, so no copy can be skipped
    backend.present(screen, nullptr);
    benchmark::DoNotOptimize(backend.presentedScreen().pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * height * sizeof(device::Pixel));
}
BENCHMARK(presentWholeScreen)->Args({240, 320})->Args({320, 240})->Args({240, 240});

// The rectangle path: one 24x24 tile, as a turn redraws it.
void presentOneTile(benchmark::State& state) {
  device::HeadlessBackend backend(240, 320, nullptr, nullptr);
  device::Surface screen(240, 320, 0x00336699);
  const RECT tile{96, 96, 120, 120};
  for (auto _ : state) {
    backend.present(screen, &tile);
    benchmark::DoNotOptimize(backend.presentedScreen().pixels.data());
  }
}
BENCHMARK(presentOneTile);

}  // namespace
