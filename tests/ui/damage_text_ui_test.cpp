/*
 * Checks where a damage number appears, how it rises and fades, and that it can be reused in the
 * middle of its rise. The fixture places one victim at a known point, and each test shows a number
 * and then counts frames of 1/60 s against its half-second rise. Shown finds the number just after
 * it is handed out, and the tests keep that pointer, since a finished number is switched off and
 * can still be read.
 */
#include "ui/damage_text_ui.h"

#include "combat/combat_fixture.h"
#include "platform/ui/text.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

class DamageTextUITest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) {
      victim_ = &scene.CreateObject("Victim").transform();
      victim_->SetPosition({1, 0.9f, -2.942f});
    });
    Frames(1);
  }

  // The one number on show.
  DamageTextUI* Shown() { return engine_.activeScene().FindObjectOfType<DamageTextUI>(); }

  glm::vec3 ScreenPoint(glm::vec3 world) {
    const glm::vec3 screen = Manager().CameraController->Camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
  }

  engine::Transform* victim_ = nullptr;
};

TEST_F(DamageTextUITest, ANumberAtABarAppearsThereRisesFadesAndGoesBackToThePool) {
  UIHealthbar* bar = UIPanelGame::CreateHealthbar(*victim_, {0, 3, 0});
  // No frame runs between this move and the number, so the bar cannot follow its victim away from
  // here first.
  bar->transform().SetPosition({300, 700, 0});
  ShowDamageNumber(17, bar, *victim_);
  DamageTextUI* number = Shown();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->Text->text, "17");
  EXPECT_EQ(number->transform().position(), glm::vec3(300, 700, 0));
  const float startY = number->transform().localPosition().y;
  Frames(24);  // 0.4 s: fully shown, still rising
  EXPECT_NEAR(number->Text->color.a, 1, 1e-4f);
  EXPECT_GT(number->transform().localPosition().y, startY);
  // 24 + 8 = 32 frames, about 0.53 s, just past the end of the rise.
  Frames(8);  // fading after 0.5 s, the rise over
  EXPECT_LT(number->Text->color.a, 1);
  EXPECT_FALSE(number->gameObject().activeSelf());
  EXPECT_NEAR(number->transform().localPosition().y, startY + DamageTextUI::kRise, 1e-3f);
}

TEST_F(DamageTextUITest, WithoutAFollowingBarTheNumberStandsAtFourTimesTheVictimsHeight) {
  UIHealthbar* duelBar = UIPanelGame::CreateHealthbar(*victim_, {0, 3, 0});
  // With no target the bar's own place is not used; the number goes by the victim's height
  // instead, 4 * 0.9 = 3.6.
  duelBar->Target = nullptr;
  ShowDamageNumber(5, duelBar, *victim_);
  DamageTextUI* number = Shown();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->Text->text, "5");
  const glm::vec3 expected = ScreenPoint({1, 4 * 0.9f, -2.942f});
  EXPECT_NEAR(glm::distance(number->transform().position(), expected), 0, 1e-3f);
}

TEST_F(DamageTextUITest, ANumberHandedOutAgainWhileRisingStartsOver) {
  ShowDamageNumber(3, nullptr, *victim_);
  DamageTextUI* number = Shown();
  ASSERT_NE(number, nullptr);
  Frames(20);
  number->Show(9, *victim_, true);
  // Read after the second Show, so the rise is measured from the restart and not from the first
  // start.
  const float startY = number->transform().localPosition().y;
  Frames(20);  // the first rise would have ended here
  EXPECT_TRUE(number->gameObject().activeSelf());
  EXPECT_NEAR(number->Text->color.a, 1, 1e-4f);
  // 20 + 12 = 32 frames since the restart, so the second rise is now over as well.
  Frames(12);
  EXPECT_NEAR(number->transform().localPosition().y, startY + DamageTextUI::kRise, 1e-3f);
}

}  // namespace
}  // namespace game
