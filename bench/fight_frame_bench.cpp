// The cost of one frame of a fight, headless with the null renderer: the whole game, the
// autoplay bot steering the sword into the first enemies, physics, interface and all.
#include <benchmark/benchmark.h>

#include "counted_allocations.h"
#include "headless_game.h"

namespace {

void BM_BusyFightFrame(benchmark::State& state) {
  bench::HeadlessGame game;
  game.StartFight();
  int restarts = 0;
  std::size_t frameAllocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::allocations;
    game.engine().Tick(bench::kFrameSeconds);
    frameAllocations += bench::allocations - before;
    if (!game.InFight()) {
      state.PauseTiming();
      game.StartFight();
      ++restarts;
      state.ResumeTiming();
    }
  }
  state.counters["restarts"] = restarts;
  state.counters["allocs/frame"] =
      static_cast<double>(frameAllocations) / static_cast<double>(state.iterations());
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
