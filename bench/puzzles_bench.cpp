// Speed of the puzzle tool: a whole 255-puzzle pack generated (uniqueness proven, fewest turns
// counted) for the parameter mixes of the shipped packs, and a pack verified.
#include <benchmark/benchmark.h>

#include "tools/puzzles/generator.h"
#include "tools/puzzles/verification.h"

namespace {

using puzzles::GenerateParams;

// The difficulty curve of a shipped pack, stretched over 255 puzzles.
GenerateParams curveParams(bool wrap, int index) {
  GenerateParams p;
  p.wrap = wrap;
  // Integer division makes 15 plateaus of 17 puzzles each: indexes 0 to 16 give step 0, index 17
  // gives 1, and index 254 gives 3810 / 255 = 14.
  int step = index * 15 / 255;  // 0..14
  p.computers = 3 + step;
  p.branchingPermille = 200 + step * 18;
  // Falls from 850 at step 0 to 108 at step 14, so the term stays positive over the whole curve.
  p.emptyPermille = 850 - step * 53;
  // Two servers at steps 8, 10, 12 and 14, one at every other step.
  p.servers = step >= 8 && step % 2 == 0 ? 2 : 1;
  p.slack = wrap ? 10 - step / 2 : -1;
  // The seed depends on the index alone, so each iteration asks for the same 255 puzzles and
  // timings stay comparable.
  p.seed = static_cast<uint64_t>(1000 + index);
  return p;
}

// Every index gets the same mix and differs only in its seed; slack keeps its default.
GenerateParams denseParams(bool wrap, int index) {
  GenerateParams p;
  p.wrap = wrap;
  p.computers = 20;
  p.branchingPermille = 400;
  p.emptyPermille = 0;
  p.servers = 2;
  p.seed = static_cast<uint64_t>(5000 + index);
  return p;
}

// The recipe is a template argument, so both mixes share one timing loop; the benchmark's argument
// picks standard (0) or wrap-around (1) mode.
template <GenerateParams (*Params)(bool, int)>
void generatePack(benchmark::State& state) {
  const bool wrap = state.range(0) != 0;
  long repairs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 255; ++i) {
      puzzles::Puzzle puzzle;
      puzzles::GenerateStats stats;
      std::string error;
      if (!puzzles::generatePuzzle(Params(wrap, i), puzzle, &stats, error)) state.SkipWithError(error.c_str());
      repairs += stats.repairs;
      benchmark::DoNotOptimize(puzzle);
    }
  }
  // Inverting the rate gives time per puzzle: 10 iterations in 5.1 s are 2550 puzzles, 500 a
  // second, shown as 2 ms.
  state.counters["per_puzzle"] = benchmark::Counter(255.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["repairs_per_pack"] = static_cast<double>(repairs) / static_cast<double>(state.iterations());
}
BENCHMARK(generatePack<curveParams>)->Name("GeneratePack/curve")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(generatePack<denseParams>)->Name("GeneratePack/full_board")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void verifyPack(benchmark::State& state) {
  // Filled before the timed loop, so generation does not count towards the verification time.
  std::vector<puzzles::Puzzle> pack;
  for (int i = 0; i < 255; ++i) {
    puzzles::Puzzle puzzle;
    std::string error;
    puzzles::generatePuzzle(curveParams(state.range(0) != 0, i), puzzle, nullptr, error);
    pack.push_back(puzzle);
  }
  for (auto _ : state)
    for (const puzzles::Puzzle& puzzle : pack) benchmark::DoNotOptimize(puzzles::verifyPuzzle(puzzle));
  state.counters["per_puzzle"] = benchmark::Counter(255.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(verifyPack)->Name("VerifyPack/curve")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
