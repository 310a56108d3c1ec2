// The cost of one busy frame of a fight, headless with the null renderer: the fighter and a
// duelling fighter, six enemies from the real templates, coins thrown by the game's own currency
// burst (forty asked for; the coin pool keeps the newest thirty flying), hit bursts going off and
// the HUD showing it all. Nothing in the scene is allowed to end it: enemies and fighter are
// kept unbreakable, and what the game takes away (coins pulled in) is put back with the timer
// stopped, so the timed frames stay this busy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "core/object_pooler.h"
#include "counted_allocations.h"
#include "flow/game_manager.h"
#include "headless_game.h"
#include "platform/engine/scene.h"
#include "platform/render/particle_system.h"
#include "progression/cash_collect.h"

namespace {

constexpr int kUnbreakable = 1000000;
constexpr int kCoinsWanted = 40;
constexpr int kCoinsPerBurst = 10;
constexpr int kFramesBetweenHitBursts = 8;
// The second fighter first, then six of the chapters' enemy kinds.
constexpr std::array kCast{"Duelist", "Knight", "Archer",   "Axeman",
                           "Bomber",  "Fencer", "Legionary"};

struct SceneCounts {
  int enemies = 0;
  int coins = 0;
  int pooledCoins = 0;  // flying or waiting in the pool
  int bursts = 0;
};

SceneCounts Count(const engine::Scene& scene) {
  SceneCounts counts;
  scene.ForEachObjectOfType<game::EnemyController>(
      [&counts](game::EnemyController& enemy) { counts.enemies += !enemy.IsDead; });
  scene.ForEachObjectOfType<game::CashCollect>([&counts](game::CashCollect&) { ++counts.coins; });
  scene.ForEachObjectOfType<game::CashCollect>(
      [&counts](game::CashCollect&) { ++counts.pooledCoins; }, true);
  scene.ForEachObjectOfType<engine::ParticleSystem>(
      [&counts](engine::ParticleSystem& burst) { counts.bursts += burst.isPlaying(); });
  return counts;
}

// Puts back what the last frames took away, and sets off a hit burst every few frames; run
// with the timer stopped.
void KeepBusy(bench::HeadlessGame& game, int frame) {
  game::GameManager& manager = game::GameManager::Instance();
  const engine::Scene& scene = game.engine().activeScene();
  SceneCounts counts = Count(scene);
  for (int cast = counts.enemies; cast < static_cast<int>(kCast.size()); ++cast) {
    const game::SpawnArea side = cast % 2 ? game::SpawnArea::Right : game::SpawnArea::Left;
    manager.SpawnEnemy({kCast[static_cast<std::size_t>(cast)], 0, side});
  }
  glm::vec3 target{0};
  scene.ForEachObjectOfType<game::EnemyController>([&target](game::EnemyController& enemy) {
    enemy.CurrentHealth = enemy.MaxHealth = kUnbreakable;
    target = enemy.transform().position();
  });
  if (game::PlayerController* fighter = manager.PlayerController.get()) {
    fighter->CurrentHealth = fighter->MaxHealth = kUnbreakable;
  }
  // A burst throws its ten at once, so a pool short of forty is refilled a burst short of full.
  const int coinsWanted = std::min(kCoinsWanted, counts.pooledCoins);
  for (; counts.coins + kCoinsPerBurst <= coinsWanted; counts.coins += kCoinsPerBurst) {
    manager.ExplodeCurrency(kCoinsPerBurst, target);
  }
  if (frame % kFramesBetweenHitBursts == 0) {
    game::ObjectPooler::Instance().SpawnFromPool("HitEffect", target, glm::quat(1, 0, 0, 0));
  }
}

void BM_BusyFightFrameWithCoins(benchmark::State& state) {
  bench::HeadlessGame game;
  game.StartFight();
  int frame = 0;
  KeepBusy(game, frame);
  for (; frame < 60; ++frame) {  // the spawned enemies walk in and show their bars
    game.engine().Tick(bench::kFrameSeconds);
    KeepBusy(game, frame);
  }
  int restarts = 0;
  std::size_t frameAllocations = 0;
  SceneCounts shown;  // summed over the timed frames, as they ended
  for (auto _ : state) {
    const std::size_t before = bench::allocations;
    game.engine().Tick(bench::kFrameSeconds);
    frameAllocations += bench::allocations - before;
    state.PauseTiming();
    const SceneCounts counts = Count(game.engine().activeScene());
    shown.enemies += counts.enemies;
    shown.coins += counts.coins;
    shown.bursts += counts.bursts;
    if (!game.InFight()) {
      game.StartFight();
      ++restarts;
    }
    KeepBusy(game, ++frame);
    state.ResumeTiming();
  }
  const auto perFrame = [&state](double sum) {
    return sum / static_cast<double>(state.iterations());
  };
  state.counters["enemies"] = perFrame(shown.enemies);
  state.counters["coins"] = perFrame(shown.coins);
  state.counters["bursts"] = perFrame(shown.bursts);
  state.counters["restarts"] = restarts;
  state.counters["allocs/frame"] = perFrame(static_cast<double>(frameAllocations));
}
BENCHMARK(BM_BusyFightFrameWithCoins)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
