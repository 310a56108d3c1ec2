// The whole game, headless: a player taps into a section and then leaves the finger off. The
// section's swordsman walks in swinging its recorded attack and cuts the idle fighter down.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/enemy_standard.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"
#include "support/traced_lines.h"

namespace game {
namespace {

TEST(IdleFighterTest, TheFirstSwordsmanCutsDownAFighterWhoNeverMoves) {
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  test_support::TapIntoPlay(harness, test_support::kFirstSwordsmanRecord);
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(manager.LevelStarted);
  const PlayerController& fighter = *manager.PlayerController;
  const auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyStandard>();
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(fighter.CurrentHealth, fighter.MaxHealth);

  int lowest = fighter.CurrentHealth;
  std::vector<int> blows;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        if (fighter.CurrentHealth < lowest) blows.push_back(lowest - fighter.CurrentHealth);
        lowest = std::min(lowest, fighter.CurrentHealth);
        return fighter.IsDead;
      },
      60.0));
  // Blow after blow of the swordsman's damage, until the last one finishes the fighter.
  const int needed = (fighter.MaxHealth + enemy->Damage - 1) / enemy->Damage;
  EXPECT_EQ(blows, std::vector<int>(static_cast<std::size_t>(needed), enemy->Damage));
  EXPECT_FALSE(enemy->IsDead);

  const auto spawned = test_support::TracedLines(trace, "EnemySpawned");
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0]["template"], "Swordsman");
  EXPECT_EQ(spawned[0]["kind"], "melee");
  const auto ends = test_support::TracedLines(trace, "OnLevelEnd");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["win"], false);
  EXPECT_TRUE(test_support::TracedLines(trace, "EnemyDied").empty());
}

}  // namespace
}  // namespace game
