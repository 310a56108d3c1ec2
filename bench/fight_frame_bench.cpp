// The cost of one frame of a fight, headless with the null renderer: the whole game, the
// autoplay bot steering the sword into the first enemies, physics, interface and all.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>

#include "bot/autoplay.h"
#include "flow/game_session.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/random.h"
#include "platform/haptics/haptics.h"
#include "platform/render/null_renderer.h"
#include "save/save_mgr.h"

// Every heap allocation of the program is counted, so the bench can report them per frame.
namespace {
std::size_t allocations = 0;
}  // namespace

// The replacements pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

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
    renderer.SetWantsUi(false);  // as the headless game runs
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
  std::size_t frameAllocations = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    game.session->engine().Tick(kFrameSeconds);
    frameAllocations += allocations - before;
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
