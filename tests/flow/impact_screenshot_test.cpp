// Pictures of how a fight feels, for looking at: set RIPOSTE_GAME_SHOTS to a folder and run
// these tests; they write a swordsman's glint before its swing, a blow frozen by its hit-stop
// and the chapter's last kill in slow motion. Skipped otherwise.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/enemies/swing_telegraph.h"
#include "combat/final_blow.h"
#include "combat/swing_script.h"
#include "combat/time_warp.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "support/game_picture_test.h"

namespace game {
namespace {

class ImpactScreenshots : public test_support::GamePictureTest {
 protected:
  void IntoPlay(const char* record) {
    harness_->WriteSaveFile(record);
    harness_->Boot();
    harness_->Step(3);
    harness_->Tap(test_support::kPlayArea);
    harness_->Step(2);
  }
  EnemyStandard* Swordsman() {
    return harness_->engine().activeScene().FindObjectOfType<EnemyStandard>();
  }
};

TEST_F(ImpactScreenshots, AGlintBeforeASwingAndABlowFrozenByItsHitStop) {
  IntoPlay(test_support::kFirstSwordsmanRecord);
  ASSERT_TRUE(harness_->StepUntil(
      [&] {
        EnemyStandard* enemy = Swordsman();
        return enemy && enemy->Follower && enemy->Follower->Telegraph &&
               enemy->Follower->Telegraph->Brightness() > 0.9f;
      },
      5));
  Shoot("telegraph");
  const engine::Time& clock = harness_->engine().time();
  ASSERT_TRUE(test_support::SwingUntil(
      *harness_, [&] { return clock.timeScale() == TimeWarp::kFreezeScale; }, 30));
  harness_->Step();
  Shoot("hit_stop");
}

TEST_F(ImpactScreenshots, TheChaptersLastKillInSlowMotion) {
  IntoPlay(R"({"LaunchCount":3,"CurrentSection":5,"TotalLevel":6,"BestChapter":1})");
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(harness_->StepUntil([&] { return manager.LevelStarted; }, 1));
  harness_->StepSeconds(1.5);
  manager.EnemiesRemaining = 1;
  EnemyStandard* enemy = Swordsman();
  ASSERT_NE(enemy, nullptr);
  enemy->TakeDamage(enemy->CurrentHealth);
  harness_->Step(20);
  Shoot("final_blow");
}

}  // namespace
}  // namespace game
