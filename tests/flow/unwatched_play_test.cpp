#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bot/autoplay.h"
#include "bot/replay/state_hash.h"
#include "platform/engine/random.h"
#include "platform/render/null_renderer.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr int kFrames = 600;
constexpr int kHashEvery = 30;

// The bot plays ten seconds from a fresh start, drawn by `renderer`;
// the hash every half second.
std::vector<std::uint64_t> Play(engine::Renderer& renderer) {
  test_support::GameHarness harness(&renderer);
  engine::Random::Shared().Seed(5);
  harness.Boot();
  engine::Engine& engine = harness.engine();
  engine.input().SetSource(std::make_shared<bot::Autoplay>(engine, bot::AutoplaySettings{5}));
  std::vector<std::uint64_t> hashes;
  for (int frame = 1; frame <= kFrames; ++frame) {
    harness.Step();
    if (frame % kHashEvery == 0) hashes.push_back(bot::StateHash(engine));
  }
  return hashes;
}

TEST(UnwatchedPlayTest, AGameNobodyWatchesPlaysAsOneOnScreen) {
  engine::NullRenderer watched;
  engine::NullRenderer unwatched;  // as headless runs draw: no frames, no interface painted
  unwatched.SetWantsFrames(false);
  const std::vector<std::uint64_t> shown = Play(watched);
  const std::vector<std::uint64_t> headless = Play(unwatched);
  ASSERT_EQ(headless.size(), shown.size());
  for (std::size_t at = 0; at < shown.size(); ++at) {
    ASSERT_EQ(headless[at], shown[at]) << "the runs part at frame " << (at + 1) * kHashEvery;
  }
}

}  // namespace
}  // namespace game
