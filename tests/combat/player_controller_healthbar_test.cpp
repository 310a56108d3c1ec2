// The fighter's floating health bar: set up full, shown on every change, faded after a while.
#include "combat/combat_fixture.h"
#include "combat/player_controller.h"
#include "data/templates/template_components.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

// Sets up a fighter with 40 saved armour on a stage of its own, whose type a test can change to
// alter how the bar behaves.
class PlayerHealthbarTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    // Must come before SetupPlayer, which takes the fighter's armour from the save.
    SaveMgr::SaveData->CurrentArmor = 40;
    Load([this](engine::Scene& scene) {
      fighter_ = &AddFighter(scene);
      stage_ = &scene.CreateObject("Stage").AddComponent<StageData>();
    });
    Manager().CurrentStage = stage_;
    fighter_->SetupPlayer();
    // Gives the fills time to settle, so the tests start from a steady bar.
    Frames(40);
  }

  float Opacity() {
    return fighter_->Healthbar->gameObject().GetComponent<engine::CanvasGroup>()->alpha;
  }

  PlayerController* fighter_ = nullptr;
  StageData* stage_ = nullptr;
};

TEST_F(PlayerHealthbarTest, TheBarFollowsTheFighterShowingItsHealthAndArmour) {
  UIHealthbar& bar = *fighter_->Healthbar;
  EXPECT_EQ(bar.Target.get(), &fighter_->transform());
  EXPECT_EQ(bar.Offset, glm::vec3(0, 3, 0));
  EXPECT_NEAR(bar.HealthFill->fillAmount, 1, 1e-4f);
  EXPECT_NEAR(bar.ArmorHealthFill->fillAmount, 0.4f, 1e-4f);
  EXPECT_EQ(Opacity(), 1);
}

TEST_F(PlayerHealthbarTest, AHitShowsTheBarWhichFadesTwoSecondsLater) {
  // Without armour the whole 25 reaches health, which makes the fill 75 / 100.
  fighter_->CurrentArmor = 0;
  fighter_->TakeDamage(25);
  Frames(30);
  EXPECT_NEAR(fighter_->Healthbar->HealthFill->fillAmount, 0.75f, 1e-4f);
  Frames(84);  // 1.9 s after the hit
  EXPECT_EQ(Opacity(), 1);
  Frames(24);  // past 2.25 s
  EXPECT_NEAR(Opacity(), 0, 1e-4f);
}

TEST_F(PlayerHealthbarTest, EachHitPutsTheFadeOffAgainAndShowsAFadingBarAtOnce) {
  fighter_->TakeDamage(10);
  Frames(115);  // 1.92 s
  fighter_->TakeDamage(10);
  // This is 175 frames, about 2.9 s, after the first hit. The bar would have faded by now if the
  // second hit had not restarted the wait.
  Frames(60);
  EXPECT_EQ(Opacity(), 1);
  Frames(64);  // 2.07 s after the second hit: fading
  ASSERT_LT(Opacity(), 1);
  // Healing counts as a change too, and brings back a bar that is already part way through its
  // fade.
  fighter_->Heal(5);
  Frames(6);
  EXPECT_EQ(Opacity(), 1);
}

TEST_F(PlayerHealthbarTest, InAPowerUpRoomTheBarStays) {
  stage_->Type = StageType::PowerUp;
  fighter_->TakeDamage(10);
  // Three seconds, well past the point where the bar would be gone on an ordinary stage.
  Frames(180);
  EXPECT_EQ(Opacity(), 1);
}

TEST_F(PlayerHealthbarTest, TheRunToAStageShowsTheBarAndTheSectionStartFadesIt) {
  // The bar is faded out first, so that its return can be put down to the transition event.
  fighter_->StartHideHealthbar();
  Frames(150);
  ASSERT_NEAR(Opacity(), 0, 1e-4f);
  Manager().OnTransitionStart.Raise();
  // No frame runs in between, so the bar must come back at full opacity inside the event itself.
  EXPECT_EQ(Opacity(), 1);
  Manager().OnTransitionEnd.Raise();
  Manager().OnSectionStart.Raise();
  Frames(150);
  EXPECT_NEAR(Opacity(), 0, 1e-4f);
}

// Out of 100, health goes 50 + 20 = 70 and armour 40 + 35 = 75.
TEST_F(PlayerHealthbarTest, HealingAndArmourFillTheBar) {
  fighter_->CurrentHealth = 50;
  fighter_->Heal(20);
  fighter_->GiveArmor(35);
  Frames(40);
  EXPECT_NEAR(fighter_->Healthbar->HealthFill->fillAmount, 0.7f, 1e-4f);
  EXPECT_NEAR(fighter_->Healthbar->ArmorHealthFill->fillAmount, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace game
