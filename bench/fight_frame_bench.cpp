// The cost of one frame of a fight as the game plays it, headless with the null renderer: the
// whole game, the autoplay bot steering the sword through the sections one after another,
// physics, interface and all. The bot plays on without a reload; a frame is timed when a fight
// is under way (a section started and a living enemy in the scene), and the frames between
// fights (walking on, the win screen, the next section loading) run untimed.
#include <benchmark/benchmark.h>

#include "combat/enemies/enemy_controller.h"
#include "counted_allocations.h"
#include "flow/game_manager.h"
#include "headless_game.h"
#include "platform/engine/scene.h"

namespace {

// Play that shows no fight for this long has stalled; the scene is loaded afresh.
constexpr int kFramesWithoutAFight = 3600;

bool FightUnderWay(bench::HeadlessGame& game) {
  if (!game::GameManager::Instance().LevelStarted) return false;
  bool living = false;
  game.engine().activeScene().ForEachComponentOfTypeAnyOrder<game::EnemyController>(
      [&living](const game::EnemyController& enemy) { living = living || !enemy.IsDead; });
  return living;
}

void BM_FightFrame(benchmark::State& state) {
  bench::HeadlessGame game;
  game.StartFight();
  int restarts = 0;
  std::int64_t untimedFrames = 0;
  std::size_t frameAllocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::allocations;
    game.engine().Tick(bench::kFrameSeconds);
    frameAllocations += bench::allocations - before;
    state.PauseTiming();
    int waited = 0;
    for (; !FightUnderWay(game) && waited < kFramesWithoutAFight; ++waited) {
      game.engine().Tick(bench::kFrameSeconds);
    }
    untimedFrames += waited;
    if (waited == kFramesWithoutAFight) {
      game.StartFight();
      ++restarts;
    }
    state.ResumeTiming();
  }
  const auto perFrame = [&state](double sum) {
    return sum / static_cast<double>(state.iterations());
  };
  state.counters["restarts"] = restarts;
  state.counters["untimed/frame"] = perFrame(static_cast<double>(untimedFrames));
  state.counters["allocs/frame"] = perFrame(static_cast<double>(frameAllocations));
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
