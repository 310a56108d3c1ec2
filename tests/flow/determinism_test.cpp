#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "support/game_harness.h"

namespace game {
namespace {

// FNV-1a over the exact bits of every live object's world placement, in hierarchy order.
std::uint64_t StateHash(engine::Engine& engine) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](float value) {
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
  };
  engine.activeScene().VisitAll(false, [&mix](const engine::GameObject& object) {
    const glm::vec3 position = object.transform().position();
    const glm::quat rotation = object.transform().rotation();
    for (float value :
         {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
      mix(value);
    }
    return true;
  });
  return hash;
}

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
    hashes.push_back(StateHash(harness.engine()));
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
