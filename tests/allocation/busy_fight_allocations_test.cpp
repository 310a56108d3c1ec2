// A whole frame of a busy fight (update, the fixed steps, late update, the interface and the
// draw list) allocates nothing once the fight has been at its busiest: the fighter chopping at
// five enemies of five kinds who strike back, damage numbers rising over both sides, health
// bars and hit bursts tweening, coins thrown and pulled in. The physics world is counted too:
// pairs meeting and parting, contact manifolds, and the bodies a pooled coin or burst is given
// each time it comes out of the pool.
//
// What it does not cover, and says so: the first drawing of a glyph at a size, which
// rasterises it into the atlas once, is counted apart. The enemies who shoot are left out of the
// cast: with them the fight keeps reaching new peaks (more texts, shapes and contacts at once
// than ever before) for long after the warm-up. Their arrows and bombs, shot again and again,
// are counted on their own (missile_allocations_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "allocation/counting_allocator.h"
#include "allocation/fight_finger.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "progression/cash_collect.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr int kWarmUpFrames = 600;  // pools and buffers reach what the fight needs
constexpr int kCountedFrames = 300;
constexpr int kFramesBetweenCoinBursts = 45;
constexpr int kUnbreakable = 1000000;
constexpr std::array kCast{"Knight", "Axeman", "Fencer", "Legionary", "Duelist"};

// The mangled-name part of engine::GlyphAtlas::Glyph, whose allocations are counted apart
// (see above).
constexpr std::array<std::string_view, 1> kCountedApart{"10GlyphAtlas5Glyph"};

// Nobody may end the fight: every side is kept unbreakable.
void KeepEveryoneStanding(const engine::Scene& scene, GameManager& manager) {
  scene.ForEachObjectOfType<EnemyController>(
      [](EnemyController& enemy) { enemy.CurrentHealth = enemy.MaxHealth = kUnbreakable; });
  if (PlayerController* fighter = manager.PlayerController.get()) {
    fighter->CurrentHealth = fighter->MaxHealth = kUnbreakable;
  }
}

struct FightSeen {
  int enemyHits = 0;
  int fighterHits = 0;
  int coinsFlying = 0;  // summed over the frames
};

class BusyFightAllocationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::TapIntoPlay(harness, R"({"LaunchCount":3,"TotalLevel":1,"BestChapter":1})");
    ASSERT_TRUE(manager().LevelStarted);
    for (std::size_t cast = 0; cast < kCast.size(); ++cast) {
      const SpawnArea side = cast % 2 ? SpawnArea::Right : SpawnArea::Left;
      ASSERT_NE(manager().SpawnEnemy({kCast[cast], 0, side}), nullptr) << kCast[cast];
    }
    // The recording fakes keep every request; room for them all is made up front.
    harness.audio().played.reserve(100000);
    harness.haptics().requests.reserve(100000);
  }

  GameManager& manager() { return GameManager::Instance(); }
  const engine::Scene& scene() { return harness.engine().activeScene(); }

  // One frame of the fight, counted by `count` when given; coin bursts go off inside the
  // frame, as a kill's would. The finger is scripted before it: the script is the test's.
  void PlayFrame(int frame, FightSeen& seen, test_support::AllocationCount* count = nullptr) {
    KeepEveryoneStanding(scene(), manager());
    test_support::FightFinger(harness, frame);
    const int enemyHealth = SummedEnemyHealth();
    const int fighterHealth = manager().PlayerController->CurrentHealth;
    if (count) count->Resume();
    if (frame % kFramesBetweenCoinBursts == 0) manager().ExplodeCurrency(5, {0, 1, -2.9f});
    harness.Step();
    if (count) count->Stop();
    seen.enemyHits += SummedEnemyHealth() < enemyHealth;
    seen.fighterHits += manager().PlayerController->CurrentHealth < fighterHealth;
    scene().ForEachObjectOfType<CashCollect>([&seen](CashCollect&) { ++seen.coinsFlying; });
  }

  int SummedEnemyHealth() {
    int health = 0;
    scene().ForEachObjectOfType<EnemyController>(
        [&health](EnemyController& enemy) { health += enemy.CurrentHealth; });
    return health;
  }

  test_support::GameHarness harness;
};

TEST_F(BusyFightAllocationsTest, AWholeFrameOfABusyFightAllocatesNothing) {
  const int section = manager().CurrentSection;
  FightSeen warmUp;
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) PlayFrame(frame, warmUp);

  FightSeen seen;
  test_support::AllocationCount count(kCountedApart);
  count.Stop();
  for (; frame < kWarmUpFrames + kCountedFrames; ++frame) PlayFrame(frame, seen, &count);
  // Still the same fight, and a busy one: blows landed both ways and coins flew.
  ASSERT_EQ(manager().CurrentSection, section);
  EXPECT_GT(seen.enemyHits, 0);
  EXPECT_GT(seen.fighterHits, 0);
  EXPECT_GT(seen.coinsFlying, 0);
  RecordProperty("allocations_counted_apart", static_cast<int>(count.exemptAllocations()));
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace game
