/*
 * Checks how loading progress becomes the splash screen's bar and percentage, and that the splash
 * hands over to the game scene. The two conversions are tested as plain functions first, then a
 * bare engine with a stub game scene runs the whole sequence frame by frame.
 */
#include "flow/splash_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "ui/splash_interface_builder.h"

namespace game {
namespace {

// Up to seven significant digits are shown, so two thirds reads 66.66667%, while 12.5% and 50%
// drop their zeros.
TEST(SplashControllerTest, PercentagesShowTheirFractionsWithoutTrailingZeros) {
  const struct {
    float fraction;
    const char* text;
  } cases[] = {{0, "0%"},
               {0.333333f, "33.3333%"},
               {0.5f, "50%"},
               {0.9f / 0.9f, "100%"},
               {2.0f / 3.0f, "66.66667%"},
               {0.125f, "12.5%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SplashController::PercentText(c.fraction), c.text) << c.fraction;
  }
}

// Progress is divided by 0.9 and capped at 1: 0.45 shows as 0.5, and a reported 1 stays 1 instead
// of 1.11.
TEST(SplashControllerTest, TheBarIsFullWhenTheEngineReportsTheSceneLoaded) {
  EXPECT_EQ(SplashController::PercentText(SplashController::ShownFraction(0.9f)), "100%");
  EXPECT_EQ(SplashController::ShownFraction(1), 1);
  EXPECT_FLOAT_EQ(SplashController::ShownFraction(0.45f), 0.5f);
  EXPECT_EQ(SplashController::ShownFraction(0), 0);
}

TEST(SplashControllerTest, ShowsNoProgressFirstThenLoadsTheGameScene) {
  engine::Engine engine;
  bool gameSceneBuilt = false;
  SplashController* splash = nullptr;
  engine.scenes().Register("Splash",
                           [&](engine::Scene& scene) { splash = &BuildSplashInterface(scene); });
  engine.scenes().Register("GameScene", [&](engine::Scene&) { gameSceneBuilt = true; });
  engine.scenes().Load("Splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->ProgressText->text, "0%");

  std::vector<std::string> shown;
  std::vector<float> fills;
  while (!gameSceneBuilt && engine.time().frameCount() < 20) {
    engine.Tick(1.0 / 60.0);
    // The splash belongs to the scene just replaced, so its widgets must not be read after the
    // switch.
    if (gameSceneBuilt) break;
    shown.push_back(splash->ProgressText->text);
    fills.push_back(splash->ProgressFill->fillAmount);
  }
  EXPECT_TRUE(gameSceneBuilt);
  EXPECT_EQ(engine.scenes().activeName(), "GameScene");
  // Nothing shown yet in the first frame, then a third and two thirds of the way to the 90 %
  // that means loaded; the fourth frame shows the full bar and ends with the switch.
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "33.33333%", "66.66666%"}));
  // The size is asserted first because the lines below index the list.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0], 0);
  EXPECT_FLOAT_EQ(fills[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(fills[2], 2.0f / 3.0f);
}

}  // namespace
}  // namespace game
