// The whole game, headless: what a player sees, hears and feels of a fight.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "platform/ui/image.h"
#include "support/game_harness.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

// Each test calls EnterPlay first: `enemy` and `fighter` are null until then, and afterwards point
// at objects owned by the harness's scene.
class FightFeedbackTest : public ::testing::Test {
 protected:
  // A returning player in play, with sound and vibration as given.
  void EnterPlay(bool sound, bool vibrate) {
    // The text continues a save record's fields, hence the leading comma: sound on and vibration
    // off gives ,"Sound":true,"Vibrate":false. The switches are thus in the save before play
    // begins.
    test_support::EnterPlay(harness, std::string(R"(,"Sound":)") + (sound ? "true" : "false") +
                                         R"(,"Vibrate":)" + (vibrate ? "true" : "false"));
    ASSERT_TRUE(GameManager::Instance().LevelStarted);
    enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    ASSERT_NE(enemy, nullptr);
    fighter = GameManager::Instance().PlayerController.get();
  }

  // Hurt means below the health at the time of the call, so it can be used again on an enemy
  // already wounded.
  bool SwingUntilTheEnemyIsHurt() {
    const int health = enemy->CurrentHealth;
    return test_support::SwingUntil(harness, [&] { return enemy->CurrentHealth < health; });
  }

  int Played(const std::string& clip) {
    int count = 0;
    for (const auto& played : harness.audio().played) count += played.clip == clip ? 1 : 0;
    return count;
  }

  test_support::GameHarness harness;
  EnemyController* enemy = nullptr;
  PlayerController* fighter = nullptr;
};

TEST_F(FightFeedbackTest, AHitOnTheEnemyDropsItsBarAndIsHeardAndFelt) {
  EnterPlay(true, true);
  ASSERT_NE(enemy->Healthbar.get(), nullptr);
  ASSERT_NE(fighter->Healthbar.get(), nullptr);
  ASSERT_TRUE(SwingUntilTheEnemyIsHurt());
  // Gives the bar time to move: by now HealthFill must have reached the enemy's health share,
  // while FillDelay need only have left full.
  harness.StepSeconds(0.6);
  EXPECT_NEAR(enemy->Healthbar->HealthFill->fillAmount, enemy->HealthPercent(), 1e-4f);
  EXPECT_LT(enemy->Healthbar->FillDelay->fillAmount, 1);
  // At least one, since the fight goes on for those 0.6 seconds and more hits may land.
  EXPECT_GE(Played("ImpactSound"), 1);
  bool heavy = false;
  for (const auto& request : harness.haptics().requests) {
    // One heavy impact among all the requests is enough; a plain vibration does not count,
    // whatever its preset says.
    heavy |= !request.vibration && request.preset == engine::HapticPreset::kHeavyImpact;
  }
  EXPECT_TRUE(heavy);
}

TEST_F(FightFeedbackTest, WithSoundAndVibrationSwitchedOffTheSameFightIsSilentAndStill) {
  EnterPlay(false, false);
  ASSERT_TRUE(SwingUntilTheEnemyIsHurt());
  fighter->TakeDamage(fighter->CurrentHealth);  // and the fighter falls
  harness.StepSeconds(1);
  // Neither recording is cleared after EnterPlay, so a sound or request made on the way into play
  // would fail this too.
  EXPECT_TRUE(harness.audio().played.empty());
  EXPECT_TRUE(harness.haptics().requests.empty());
}

TEST_F(FightFeedbackTest, AFighterStruckDownLosesTheRun) {
  EnterPlay(true, true);
  engine::Trace::Capture trace;
  // Two blows, the second for whatever health is left: a fighter with 100 takes 30, then 70. Only
  // the second may end the run.
  fighter->TakeDamage(30);
  fighter->TakeDamage(fighter->CurrentHealth);
  harness.StepSeconds(0.5);
  std::vector<std::string> events;
  for (const auto& line : trace.lines()) {
    if (line["event"] == "PlayerDamaged") {
      EXPECT_EQ(line["by"], "melee");
      events.push_back("PlayerDamaged");
    }
    if (line["event"] == "OnLevelEnd") {
      EXPECT_EQ(line["win"], false);
      events.push_back("OnLevelEnd");
    }
  }
  // Comparing the whole list checks order and number together: a third PlayerDamaged or a second
  // OnLevelEnd fails as surely as a missing one.
  EXPECT_EQ(events, (std::vector<std::string>{"PlayerDamaged", "PlayerDamaged", "OnLevelEnd"}));
  EXPECT_TRUE(fighter->IsDead);
  // States are compared by address, so this asks for that very EndState object.
  EXPECT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::EndState);
  // Fatal, because back() on an empty list is undefined. The last thing felt must be the plain
  // vibration, not a preset impact.
  ASSERT_FALSE(harness.haptics().requests.empty());
  EXPECT_TRUE(harness.haptics().requests.back().vibration);
}

}  // namespace
}  // namespace game
