#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bot/autoplay.h"
#include "bot/replay/state_hash.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "support/game_harness.h"

namespace bot {
namespace {

constexpr int kFrames = 600;
constexpr int kHashEvery = 60;

// The bot plays ten seconds from a fresh start; the recorded hash every second. With
// `extraLayouts`, the interface is laid out that many more times before every frame, as a
// window that draws, a screenshot or anything else reading the interface would.
std::vector<std::uint64_t> Play(int extraLayouts) {
  test_support::GameHarness harness;
  engine::Random::Shared().Seed(5);
  harness.Boot();
  engine::Engine& engine = harness.engine();
  engine.input().SetSource(std::make_shared<Autoplay>(engine, AutoplaySettings{5, false}));
  std::vector<std::uint64_t> hashes;
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (int pass = 0; pass < extraLayouts; ++pass) {
      std::array<engine::Scene*, 2> scenes = {&engine.activeScene(), &engine.persistentScene()};
      engine::LayOutCanvases(scenes, engine.GetSystem<engine::UiSystem>()->screenSize());
    }
    harness.Step();
    if (frame % kHashEvery == 0) hashes.push_back(StateHash(engine));
  }
  return hashes;
}

TEST(StateHashTest, HowOftenTheInterfaceIsLaidOutLeavesTheRecordedHashesAlone) {
  const std::vector<std::uint64_t> plain = Play(0);
  for (int extra : {1, 3}) {
    const std::vector<std::uint64_t> laidOut = Play(extra);
    ASSERT_EQ(laidOut.size(), plain.size());
    for (std::size_t at = 0; at < plain.size(); ++at) {
      ASSERT_EQ(laidOut[at], plain[at])
          << extra << " extra layouts a frame part the runs at frame " << (at + 1) * kHashEvery;
    }
  }
}

}  // namespace
}  // namespace bot
