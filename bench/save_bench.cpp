// What a save costs the frame that asks for it, timed on the main thread: the record
// (SaveMgr::Save()), the analytics bookkeeping (AnalyticsData::Save()), the player's feel
// choices (SaveMgr::SetFeel(), four preference changes, as one tap in the settings writes) and
// all three in one frame, with the writes in the background (as a window plays) and at once
// (as headless runs write), on the real disk and on one whose every write takes as long as
// fsyncs under load. "max_ms" is the slowest single frame's saving: the frame it would have
// stretched; "over_2ms" counts the frames whose saving took more than 2 ms. "files" is 1 for
// the record, 2 for the analytics, 4 for the preferences and 7 for all three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/storage/preference_store.h"
#include "save/feel_settings.h"
#include "save/save_mgr.h"
#include "services/analytics_data.h"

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

// The files a frame saves, as bits of the "files" argument.
constexpr int64_t kRecord = 1;
constexpr int64_t kAnalytics = 2;
constexpr int64_t kPreferences = 4;

// One frame's saving of the chosen files, each with something new in it.
void SaveChangedFiles(int64_t files, engine::Storage& storage, game::AnalyticsData& analytics) {
  if (files & kRecord) {
    ++game::SaveMgr::SaveData->Currency;
    game::SaveMgr::Save();
  }
  if (files & kAnalytics) {
    ++analytics.SessionCount;
    analytics.Save(storage);
  }
  if (files & kPreferences) {
    game::FeelSettings feel = game::SaveMgr::Feel();
    feel.ReducedMotion = !feel.ReducedMotion;
    game::SaveMgr::SetFeel(feel);
  }
}

void BM_Save(benchmark::State& state) {
  const int64_t files = state.range(0);
  const bool background = state.range(1) != 0;
  const auto diskDelay = std::chrono::milliseconds(state.range(2));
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
    game::AnalyticsData analytics;
    game::SaveMgr::WriteInBackground(background);
    double slowest = 0.0;
    int overBudget = 0;
    for (auto _ : state) {
      const auto start = Clock::now();
      SaveChangedFiles(files, storage, analytics);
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

void SaveCases(benchmark::internal::Benchmark* bench) {
  for (const int64_t files :
       {kRecord, kAnalytics, kPreferences, kRecord | kAnalytics | kPreferences}) {
    for (const int64_t diskDelayMs : {0, 10}) {
      for (const int64_t background : {0, 1}) bench->Args({files, background, diskDelayMs});
    }
  }
}
BENCHMARK(BM_Save)
    ->ArgNames({"files", "background", "disk_delay_ms"})
    ->Apply(SaveCases)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
