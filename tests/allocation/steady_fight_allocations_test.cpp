// The interface pass of a fight frame (laying the canvases out, gathering what they show, the
// finger's hit test) allocates nothing: it runs every frame, and a heap allocation a frame is
// a hitch waiting for a phone's allocator to stall.
#include <gtest/gtest.h>

#include "allocation/counting_allocator.h"
#include "allocation/fight_finger.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/ui/ui_system.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr int kWarmUpFrames = 240;  // buffers reach the size the fight needs
constexpr int kCountedFrames = 300;

TEST(SteadyFightAllocationsTest, TheInterfacePassOfAFightFrameAllocatesNothing) {
  test_support::GameHarness harness;
  // The training dummy strikes nothing back; made unbreakable, it is a fight that lasts.
  test_support::TapIntoPlay(harness, R"({"LaunchCount":3,"TotalLevel":1,"BestChapter":1})");
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(manager.LevelStarted);
  const std::vector<EnemyController*> enemies =
      harness.engine().activeScene().FindObjectsOfType<EnemyController>();
  ASSERT_FALSE(enemies.empty());
  for (EnemyController* enemy : enemies) enemy->CurrentHealth = enemy->MaxHealth = 1000000;
  const int section = manager.CurrentSection;

  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) {
    test_support::FightFinger(harness, frame);
    harness.Step();
  }
  engine::UiSystem& ui = *engine::UiSystem::Current();
  test_support::AllocationCount count;
  count.Stop();
  int hits = 0;
  for (; frame < kWarmUpFrames + kCountedFrames; ++frame) {
    test_support::FightFinger(harness, frame);
    const int health = enemies.front()->CurrentHealth;
    harness.Step();
    hits += enemies.front()->CurrentHealth < health;
    count.Resume();
    ui.LayOutNow();
    [[maybe_unused]] const auto top = ui.TopHit({150, 330});
    count.Stop();
  }
  // Still the same fight, and a fight indeed: the blade kept landing.
  ASSERT_EQ(manager.CurrentSection, section);
  EXPECT_GT(hits, 0);
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace game
