// In a real fight, the glint before a sword pass shows plainly for long enough to react to,
// not only in the blink before the blow.
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/enemies/swing_telegraph.h"
#include "combat/swing_script.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test_support::GameHarness;

// About the time a player needs to see a cue and start a parry.
constexpr double kReactionSeconds = 0.2;

// How opaque the star is drawn this frame: 0 when it is not drawn at all.
float DrawnGlint(const SwingTelegraph& telegraph) {
  for (const engine::Transform* child : telegraph.transform().children()) {
    const engine::GameObject& star = child->gameObject();
    if (star.name() != "Glint") continue;
    if (!star.activeInHierarchy()) return 0;
    const auto* core = star.GetComponentInChildren<engine::MeshRenderer>();
    return core ? core->material.baseColor.a : 0;
  }
  return 0;
}

TEST(GlintLead, EachSwordPassIsPlainlyAnnouncedForAReactionTimeBeforeItSetsOut) {
  GameHarness harness;
  test_support::TapIntoPlay(harness, test_support::kFirstSwordsmanRecord);
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyStandard>();
  ASSERT_NE(enemy, nullptr);
  ASSERT_TRUE(enemy->Follower && enemy->Follower->Telegraph);
  const SwingTelegraph& telegraph = *enemy->Follower->Telegraph;

  std::vector<float> drawn;  // per frame, the fighter standing still
  for (int frame = 0; frame < static_cast<int>(8 / GameHarness::kFrameSeconds); ++frame) {
    harness.Step();
    drawn.push_back(DrawnGlint(telegraph));
  }
  // A pass sets out where the star peaks; before it, count the frames it is drawn at half its
  // peak or more.
  int passes = 0;
  for (std::size_t frame = 1; frame < drawn.size(); ++frame) {
    if (drawn[frame] < 0.99f || drawn[frame - 1] >= 0.99f) continue;
    if (drawn[frame - 1] == 0) continue;  // the first pass, with nothing before it, only flashes
    std::size_t plain = 0;
    while (plain < frame && drawn[frame - 1 - plain] >= 0.5f) ++plain;
    ++passes;
    EXPECT_GE(static_cast<double>(plain) * GameHarness::kFrameSeconds, kReactionSeconds)
        << "the pass setting out at frame " << frame;
  }
  EXPECT_GE(passes, 2);
}

}  // namespace
}  // namespace game
