// What a save costs the frame that asks for it: SaveMgr::Save() timed on the main thread, with
// the writes in the background (as a window plays) and inline (as headless runs write), on the
// real disk and on one whose every write takes as long as fsyncs under load. "max_ms" is the
// slowest single Save() of the run: the frame it would have stretched; "over_2ms" counts the
// saves that took more than 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/storage/preference_store.h"
#include "save/save_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

// The most a save may add to a frame.
constexpr double kFrameBudgetMs = 2.0;

// A disk that takes `delay` over each write, on top of the write itself.
class SlowStorage : public engine::Storage {
 public:
  SlowStorage(std::filesystem::path folder, std::chrono::milliseconds delay)
      : Storage(std::move(folder)), delay_(delay) {}
  engine::Result<> WriteText(std::string_view name, std::string_view text) override {
    std::this_thread::sleep_for(delay_);
    return Storage::WriteText(name, text);
  }

 private:
  std::chrono::milliseconds delay_;
};

// A record the size of a long-played one.
void FillVeteranRecord(game::SaveData& save) {
  save.LaunchCount = 300;
  save.TotalLevel = 410;
  save.Currency = 123456;
  save.UnlockedWeapons = {game::WeaponType::SafetyFoil, game::WeaponType::Katana,
                          game::WeaponType::Chainsaw};
  save.UnlockedHats = {game::HatTypes::None, game::HatTypes::Crown, game::HatTypes::Jason};
  save.CurrentPowerUps.assign(12, game::PowerUpTypes::Damage);
  save.PlayerMissionData = {{3, 1, false, 120}, {7, 9, true, 300}, {19, 0, false, 80}};
}

void BM_Save(benchmark::State& state) {
  const bool background = state.range(0) != 0;
  const auto diskDelay = std::chrono::milliseconds(state.range(1));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("riposte-save-bench-" + std::to_string(::getpid()));
  // Loading against empty bounds would log its corrections.
  engine::Log::SetEnabled(false);
  {
    SlowStorage storage(folder, diskDelay);
    engine::PreferenceStore preferences(storage);
    game::SaveMgr::Bind(storage, preferences, game::SaveBounds{});
    game::SaveMgr::Load();
    FillVeteranRecord(*game::SaveMgr::SaveData);
    game::SaveMgr::WriteInBackground(background);
    double slowest = 0.0;
    int overBudget = 0;
    for (auto _ : state) {
      ++game::SaveMgr::SaveData->Currency;
      const auto start = Clock::now();
      game::SaveMgr::Save();
      const auto spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      slowest = std::max(slowest, spent);
      if (spent > kFrameBudgetMs) ++overBudget;
      // A frame's worth of play between saves; the frame boundary reports finished writes.
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      game::SaveMgr::DeliverFinishedWrites();
      state.ResumeTiming();
    }
    game::SaveMgr::Unbind();
    state.counters["max_ms"] = slowest;
    state.counters["over_2ms"] = overBudget;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Save)
    ->ArgNames({"background", "disk_delay_ms"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
