#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bot/replay/state_hash.h"
#include "support/game_harness.h"

namespace game {
namespace {

// Boots a fresh game, enters play and swings the sword along `sway`; the hash of every frame.
std::vector<std::uint64_t> Play(float sway) {
  test_support::GameHarness harness;
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":4,"BestChapter":1})");
  harness.Boot();
  harness.Step(3);
  harness.Tap({270, 330});
  harness.Press({200, 250});
  std::vector<std::uint64_t> hashes;
  for (int frame = 0; frame < 240; ++frame) {
    const float phase = 0.08f * static_cast<float>(frame);
    harness.Move({270 + sway * std::sin(phase), 260 + 80 * std::cos(0.7f * phase)});
    harness.Step();
    // The hash a recorded run keeps: a replay is checked with the same.
    hashes.push_back(bot::StateHash(harness.engine()));
  }
  return hashes;
}

TEST(DeterminismTest, TheSameSeedAndInputGiveTheSameGameFrameForFrame) {
  const std::vector<std::uint64_t> first = Play(150);
  const std::vector<std::uint64_t> second = Play(150);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t frame = 0; frame < first.size(); ++frame) {
    ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame;
  }
  // The hash does see play: another finger gives another game.
  EXPECT_NE(Play(120).back(), first.back());
}

}  // namespace
}  // namespace game
