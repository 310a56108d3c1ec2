// Every interface button answers a press with a soft tick, heard only while sound is on.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "support/game_harness.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

class ButtonSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.WriteSaveFile(R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":7,"BestChapter":1})");
    harness.Boot();
    harness.Step(3);
    harness.audio().played.clear();
  }
  int Ticks() { return harness.audio().Count("ButtonSound"); }
  engine::Button& ButtonNamed(const std::string& name) {
    for (engine::Button* button :
         harness.engine().activeScene().FindObjectsOfType<engine::Button>()) {
      if (button->gameObject().name() == name) return *button;
    }
    throw std::runtime_error("no button " + name);
  }

  test_support::GameHarness harness;
};

TEST_F(ButtonSoundTest, EachPressOfAnInterfaceButtonTicksOnceAtItsQuietLevel) {
  ASSERT_TRUE(harness.ClickButton("SettingsButton"));
  ASSERT_TRUE(UIPanelSettings::IsOpen());
  ASSERT_EQ(Ticks(), 1);
  EXPECT_FLOAT_EQ(harness.audio().played.back().volume, 0.3f);
  harness.Step();
  ASSERT_TRUE(harness.ClickButton("CloseButton"));
  EXPECT_EQ(Ticks(), 2);
}

TEST_F(ButtonSoundTest, AButtonThatCannotBePressedAndATapBesideButtonsAreSilent) {
  ButtonNamed("SettingsButton").interactable = false;
  ASSERT_TRUE(harness.ClickButton("SettingsButton"));
  harness.Tap({5, 480});  // the edge of the screen, on no button
  harness.Step();
  EXPECT_EQ(Ticks(), 0);
}

// The tick follows the press's own effect: switching sound off is silent, switching it back
// on is heard at once.
TEST_F(ButtonSoundTest, TheSoundSwitchTicksOnlyWhenItTurnsSoundOn) {
  ASSERT_TRUE(harness.ClickButton("SettingsButton"));
  harness.audio().played.clear();
  ASSERT_TRUE(harness.ClickButton("SOUNDButton"));
  ASSERT_FALSE(harness.save().Sound);
  EXPECT_EQ(Ticks(), 0);
  ASSERT_TRUE(harness.ClickButton("SOUNDButton"));
  ASSERT_TRUE(harness.save().Sound);
  EXPECT_EQ(Ticks(), 1);
}

}  // namespace
}  // namespace game
