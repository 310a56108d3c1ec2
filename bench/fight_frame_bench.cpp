// The cost of one frame of a fight, headless with the null renderer: the whole game, the
// autoplay bot steering the sword into the first enemies, physics, interface and all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "bot/autoplay.h"
#include "flow/game_session.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/random.h"
#include "platform/haptics/haptics.h"
#include "platform/render/null_renderer.h"
#include "save/save_mgr.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFramesToReachTheFight = 600;

// A fresh game loaded into a temporary data folder, removed afterwards.
struct HeadlessGame {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("riposte-bench-" + std::to_string(std::random_device()()));
  engine::NullRenderer renderer;
  engine::NullAudioDevice audio;
  engine::NullHaptics haptics;
  std::unique_ptr<game::GameSession> session;

  HeadlessGame() {
    std::filesystem::create_directories(folder);
    engine::Random::Shared().Seed(1);
    session = std::make_unique<game::GameSession>(game::SessionDevices{renderer, audio, haptics});
    if (!session->Load({folder, RIPOSTE_CONTENT_DIR}, true).ok()) std::abort();
    game::SaveMgr::Load();
  }
  ~HeadlessGame() {
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Loads the game scene and lets the bot play until an enemy stands in view.
  void StartFight() {
    engine::Engine& engine = session->engine();
    engine.scenes().Load("GameScene");
    engine.input().SetSource(std::make_shared<bot::Autoplay>(engine, bot::AutoplaySettings{}));
    for (int frame = 0; frame < kFramesToReachTheFight && !InFight(); ++frame) {
      engine.Tick(kFrameSeconds);
    }
  }

  [[nodiscard]] bool InFight() { return bot::LookAt(session->engine(), false).Fighting(); }
};

void BM_BusyFightFrame(benchmark::State& state) {
  HeadlessGame game;
  game.StartFight();
  int restarts = 0;
  for (auto _ : state) {
    game.session->engine().Tick(kFrameSeconds);
    if (!game.InFight()) {
      state.PauseTiming();
      game.StartFight();
      ++restarts;
      state.ResumeTiming();
    }
  }
  state.counters["restarts"] = restarts;
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
