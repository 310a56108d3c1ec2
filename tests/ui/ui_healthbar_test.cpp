/*
 * Checks a health bar's quick fill and slower trail, its limits at empty and full, its return to
 * the pool and its place over the target. The fixture loads a combat scene with a bare transform
 * as the target and asks UIPanelGame for a bar; the tests then set fractions and let frames pass.
 * The counts matter, since the tweens advance with frames of 1/60 s.
 */
#include "ui/ui_healthbar.h"

#include "combat/combat_fixture.h"
#include "platform/ui/image.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

class UIHealthbarTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) {
      target_ = &scene.CreateObject("Fighter").transform();
      target_->SetPosition({1, 0.9f, -2.942f});
    });
    bar_ = UIPanelGame::CreateHealthbar(*target_, {0, 3, 0});
    ASSERT_NE(bar_, nullptr);
  }

  engine::Transform* target_ = nullptr;
  UIHealthbar* bar_ = nullptr;
};

TEST_F(UIHealthbarTest, TheHealthFillMovesAtOnceAndTheTrailFollowsLater) {
  bar_->UpdateFill(0.4f);
  Frames(8);  // 0.13 s
  EXPECT_NEAR(bar_->HealthFill->fillAmount, 0.4f, 1e-4f);
  // The trail still shows the old, full value here; after 32 frames in all, 0.53 s, it has caught
  // up.
  EXPECT_NEAR(bar_->FillDelay->fillAmount, 1, 1e-4f);
  Frames(24);  // past 0.5 s
  EXPECT_NEAR(bar_->FillDelay->fillAmount, 0.4f, 1e-4f);
}

struct FillCase {
  const char* name;
  float amount;
  float shown;
};

class HealthFillTest : public UIHealthbarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HealthFillTest, FractionsOutsideZeroToOneShowAFullOrAnEmptyBar) {
  // Starting from half full makes a full, a quarter and an empty health bar all a visible change.
  bar_->UpdateFill(0.5f);
  Frames(40);
  bar_->UpdateFill(GetParam().amount);
  bar_->UpdateArmorFill(GetParam().amount);
  Frames(40);
  EXPECT_NEAR(bar_->HealthFill->fillAmount, GetParam().shown, 1e-4f);
  EXPECT_NEAR(bar_->FillDelay->fillAmount, GetParam().shown, 1e-4f);
  EXPECT_NEAR(bar_->ArmorHealthFill->fillAmount, GetParam().shown, 1e-4f);
  EXPECT_NEAR(bar_->ArmorFillDelay->fillAmount, GetParam().shown, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fills, HealthFillTest,
                         ::testing::Values(FillCase{"AnEnemysMaximumHealth", 40, 1},
                                           FillCase{"Part", 0.25f, 0.25f},
                                           FillCase{"BrokenArmour", -0.02f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIHealthbarTest, AnEmptiedHealthBarGoesBackToItsPoolOnceTheTrailHasCaughtUp) {
  // Empty armour alone must leave the bar in use; running out of health is what sends it back.
  bar_->UpdateArmorFill(0);
  Frames(40);
  EXPECT_TRUE(bar_->gameObject().activeSelf());
  bar_->UpdateFill(0);
  Frames(20);  // 0.33 s: the trail is still falling
  EXPECT_TRUE(bar_->gameObject().activeSelf());
  Frames(20);
  EXPECT_FALSE(bar_->gameObject().activeSelf());
}

TEST_F(UIHealthbarTest, AHitBeforeTheLastOnesTweensEndTakesOver) {
  bar_->UpdateFill(0);
  Frames(3);
  // The tweens towards 0 are three frames old. Were they left to finish, the bar would go back to
  // its pool although the fighter has health again.
  bar_->UpdateFill(0.6f);  // healed before the bar emptied
  Frames(40);
  EXPECT_TRUE(bar_->gameObject().activeSelf());
  EXPECT_NEAR(bar_->HealthFill->fillAmount, 0.6f, 1e-4f);
  EXPECT_NEAR(bar_->FillDelay->fillAmount, 0.6f, 1e-4f);
}

TEST_F(UIHealthbarTest, ABarFollowsItsTargetOnTheScreenAndABarWithoutOneStays) {
  Frames(2);
  const engine::Camera& camera = *Manager().CameraController->Camera;
  const glm::vec3 screen = camera.WorldToScreenPoint(target_->position() + glm::vec3(0, 3, 0));
  EXPECT_NEAR(bar_->transform().position().x, screen.x, 1e-3f);
  EXPECT_NEAR(bar_->transform().position().y, screen.y, 1e-3f);

  // With no target the bar is no longer placed, so the position set by hand must survive the
  // target's move.
  bar_->Target = nullptr;
  bar_->transform().SetPosition({100, 200, 0});
  target_->SetPosition({3, 2, 0});
  Frames(2);
  EXPECT_EQ(bar_->transform().position(), glm::vec3(100, 200, 0));
}

}  // namespace
}  // namespace game
