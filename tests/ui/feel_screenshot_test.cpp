// Pictures of the settings panel with the feel choices at a phone's usual shape and at a tall
// one, and of a fight with the colour-blind palette and with reduced motion: set
// RIPOSTE_MENU_SHOTS to a folder and run these tests. Skipped otherwise.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/swing_script.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "support/picture_test.h"

namespace game {
namespace {

constexpr const char* kForestRecord =
    R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":4,"BestChapter":1,"Currency":300})";

class FeelScreenshots : public test_support::PictureTest {
 protected:
  void Open(glm::ivec2 size) {
    OpenRenderer("RIPOSTE_MENU_SHOTS", size);
    if (IsSkipped() || HasFatalFailure()) return;
    harness_ = std::make_unique<test_support::GameHarness>(renderer_.get());
  }
  // In play on the forest's first section with `feel`, struck and striking until the enemy is
  // hurt; a picture is taken a few frames after the hit, while its burst flies, and another
  // three seconds on.
  void ShootAFight(const FeelSettings& feel, const std::string& name) {
    harness_->WriteSaveFile(kForestRecord);
    harness_->Boot();
    harness_->Step(3);
    SaveMgr::SetFeel(feel);
    harness_->engine().scenes().Load("GameScene");  // dressed in the chosen looks
    harness_->Step(3);
    harness_->Tap(test_support::kPlayArea);
    harness_->StepSeconds(3.5);  // the archer comes in
    auto* enemy = harness_->engine().activeScene().FindObjectOfType<EnemyController>();
    ASSERT_NE(enemy, nullptr);
    const int health = enemy->CurrentHealth;
    ASSERT_TRUE(test_support::SwingUntil(*harness_, [&] { return enemy->CurrentHealth < health; }));
    harness_->Step(4);
    Shoot(name);
    harness_->StepSeconds(3);  // the archer has drawn
    Shoot(name + "_later");
  }

  std::unique_ptr<test_support::GameHarness> harness_;
};

TEST_F(FeelScreenshots, SettingsOnAUsualAndATallPhone) {
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 2400}}) {
    Open(size);
    if (IsSkipped() || HasFatalFailure()) return;
    harness_->WriteSaveFile(kForestRecord);
    harness_->Boot();
    harness_->StepSeconds(1);
    ASSERT_TRUE(harness_->ClickButton("SettingsButton"));
    ASSERT_TRUE(harness_->ClickButton("SCREEN SHAKEButton"));
    ASSERT_TRUE(harness_->ClickButton("SCREEN SHAKEButton"));
    ASSERT_TRUE(harness_->ClickButton("COLOUR-BLIND PALETTEButton"));
    harness_->Step(2);
    Shoot("settings_feel_" + std::to_string(size.x) + "x" + std::to_string(size.y));
    harness_.reset();
    renderer_.reset();
    window_.reset();
  }
}

TEST_F(FeelScreenshots, AFightWithTheColourBlindPalette) {
  Open({540, 960});
  if (IsSkipped() || HasFatalFailure()) return;
  ShootAFight({.ColourBlindPalette = true}, "fight_colour_blind");
}

TEST_F(FeelScreenshots, AFightWithReducedMotion) {
  Open({540, 960});
  if (IsSkipped() || HasFatalFailure()) return;
  ShootAFight({.ReducedMotion = true}, "fight_reduced_motion");
}

TEST_F(FeelScreenshots, AFightAsAuthored) {
  Open({540, 960});
  if (IsSkipped() || HasFatalFailure()) return;
  ShootAFight({}, "fight_authored");
}

}  // namespace
}  // namespace game
