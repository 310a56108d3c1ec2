// Pictures of the menu, the top bar in play, the settings and the debug screen at a phone's
// usual shape and at a tall one with a notch: set RIPOSTE_MENU_SHOTS to a folder and run these
// tests; each writes its pictures there, named after the shape. Skipped otherwise.
#include <string>

#include <gtest/gtest.h>

#include "data/sdk_settings.h"
#include "flow/game_manager.h"
#include "support/game_harness.h"
#include "support/picture_test.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

class MenuScreenshots : public test_support::PictureTest,
                        public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    OpenRenderer("RIPOSTE_MENU_SHOTS", GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    harness_ = std::make_unique<test_support::GameHarness>(renderer_.get());
    shape_ = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
  }
  void ShootShape(const std::string& name) { Shoot(name + "_" + shape_); }

  std::unique_ptr<test_support::GameHarness> harness_;
  std::string shape_;
};

TEST_P(MenuScreenshots, MenuTopBarSettingsAndDebugScreen) {
  harness_->WriteSaveFile(
      R"({"LaunchCount":3,"CurrentLevel":4,"TotalLevel":20,"BestChapter":4,"BestSection":2,)"
      R"("Attempts":1,"Currency":1250})");
  harness_->Boot();
  harness_->StepSeconds(1.5);
  ShootShape("menu");

  ASSERT_TRUE(harness_->ClickButton("SettingsButton"));
  harness_->Step(2);
  ShootShape("settings");
  for (int tap = 0; tap < UIPanelSettings::kTapsToReveal; ++tap) {
    ASSERT_TRUE(harness_->ClickButton("DebugButton"));
  }
  harness_->Step();
  ShootShape("password");
  UIPanelSettings::Instance()->PasswordInput->SetText(SDKSettings::Settings->DebugPassword);
  harness_->Step(2);
  ShootShape("debug");
  UIPanelSettings::Close();
  harness_->Step(2);

  harness_->Tap({270, 200});
  harness_->StepSeconds(1);
  ShootShape("play");
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, MenuScreenshots,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace game
