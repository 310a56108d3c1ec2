// The whole game loaded headless on the null renderer, for the fight benches: a fresh data
// folder (removed afterwards), the shared random seeded, and the bot steering the sword.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bot/autoplay.h"
#include "flow/game_session.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/random.h"
#include "platform/haptics/haptics.h"
#include "platform/render/null_renderer.h"
#include "save/save_mgr.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFramesToReachTheFight = 600;

struct HeadlessGame {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("riposte-bench-" + std::to_string(std::random_device()()));
  engine::NullRenderer renderer;
  engine::NullAudioDevice audio;
  engine::NullHaptics haptics;
  std::unique_ptr<game::GameSession> session;

  HeadlessGame() {
    renderer.SetWantsFrames(false);  // as the headless game runs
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
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  [[nodiscard]] engine::Engine& engine() { return session->engine(); }

  // Loads the game scene and lets the bot play until an enemy stands in view.
  void StartFight() {
    engine().scenes().Load("GameScene");
    engine().input().SetSource(std::make_shared<bot::Autoplay>(engine(), bot::AutoplaySettings{}));
    for (int frame = 0; frame < kFramesToReachTheFight && !InFight(); ++frame) {
      engine().Tick(kFrameSeconds);
    }
  }

  [[nodiscard]] bool InFight() { return bot::LookAt(engine(), false).Fighting(); }
};

}  // namespace bench
