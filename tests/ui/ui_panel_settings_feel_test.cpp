// The shake, haptics, motion and palette buttons of the settings panel, pressed as a player
// would, and what the game keeps of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/render_system.h"
#include "platform/storage/preference_store.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

using test_support::GameHarness;

// The record holds none of the four feel choices, so a game started from it shows the defaults:
// FULL, FULL, OFF and OFF.
constexpr const char* kReturningPlayer =
    R"({"LaunchCount":3,"CurrentLevel":2,"TotalLevel":9,"BestChapter":2,"Attempts":1})";

// Write the save file before calling this, since Boot reads it. ASSERT macros need a void function
// and return only from this helper, not from the test that called it.
void BootIntoSettings(GameHarness& harness) {
  harness.Boot();
  harness.Step(3);
  ASSERT_TRUE(harness.ClickButton("SettingsButton"));
  ASSERT_TRUE(UIPanelSettings::IsOpen());
}

// Reads the preferences as raw text. They are kept in a file of their own beside the save, so
// carrying a player over to another harness takes both.
std::string PreferencesOf(const GameHarness& harness) {
  return test_support::ReadRawFile(harness.dataFolder() / engine::PreferenceStore::kFileName);
}

// The same data folder's files, in a fresh process.
void RestartIntoSettings(GameHarness& restarted, const std::string& record,
                         const std::string& preferences) {
  // Both files must be in place before the boot, or the game would start with default choices.
  restarted.WriteSaveFile(record);
  test_support::WriteRawFile(restarted.dataFolder() / engine::PreferenceStore::kFileName,
                             preferences);
  BootIntoSettings(restarted);
}

// Finds a button by its object name, which is the caption followed by "Button", and returns the
// label it shows now. An unknown name gives a text that matches no expected label, so the
// comparison fails with a readable message.
std::string Shown(const std::string& button) {
  UIPanelSettings& panel = *UIPanelSettings::Instance();
  for (engine::Button* candidate :
       {panel.ScreenShakeButton.get(), panel.HapticsButton.get(), panel.ReducedMotionButton.get(),
        panel.ColourBlindPaletteButton.get()}) {
    // A button the panel does not hold is a null pointer here and is passed over.
    if (candidate && candidate->gameObject().name() == button) {
      return ui::ButtonLabel(*candidate).text;
    }
  }
  return "no button " + button;
}

struct Press {
  const char* button;
  const char* shownAfter;
};

TEST(UIPanelSettingsFeel, EachPressShowsAndStoresTheNextChoice) {
  GameHarness harness;
  harness.WriteSaveFile(kReturningPlayer);
  BootIntoSettings(harness);
  EXPECT_EQ(Shown("SCREEN SHAKEButton"), "FULL");
  EXPECT_EQ(Shown("HAPTICSButton"), "FULL");
  EXPECT_EQ(Shown("REDUCED MOTIONButton"), "OFF");
  EXPECT_EQ(Shown("COLOUR-BLIND PALETTEButton"), "OFF");

  // Shake and haptics go from FULL to OFF, then LOW, then FULL again; the other two toggle. Four
  // shake presses therefore end at OFF, two haptics presses at LOW, three motion presses at ON and
  // one palette press at ON, which is the state compared at the end.
  const std::vector<Press> presses = {
      {"SCREEN SHAKEButton", "OFF"},  {"SCREEN SHAKEButton", "LOW"},
      {"SCREEN SHAKEButton", "FULL"}, {"SCREEN SHAKEButton", "OFF"},
      {"HAPTICSButton", "OFF"},       {"HAPTICSButton", "LOW"},
      {"REDUCED MOTIONButton", "ON"}, {"REDUCED MOTIONButton", "OFF"},
      {"REDUCED MOTIONButton", "ON"}, {"COLOUR-BLIND PALETTEButton", "ON"},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(std::string(press.button) + " -> " + press.shownAfter);
    // Every press changes a choice, so the stored text has to differ straight after it.
    const std::string before =
        test_support::ReadRawFile(harness.dataFolder() / engine::PreferenceStore::kFileName);
    ASSERT_TRUE(harness.ClickButton(press.button));
    EXPECT_EQ(Shown(press.button), press.shownAfter);
    EXPECT_NE(test_support::ReadRawFile(harness.dataFolder() / engine::PreferenceStore::kFileName),
              before);  // stored at once, not when the panel closes
  }
  const FeelSettings chosen{FeelLevel::Off, FeelLevel::Low, true, true};
  EXPECT_EQ(SaveMgr::Feel(), chosen);
}

TEST(UIPanelSettingsFeel, TheChoicesSurviveARestartOfTheWholeGame) {
  // Declared outside the inner block so that the texts outlive the first harness, which is gone
  // before the second one starts.
  std::string record;
  std::string preferences;
  {
    GameHarness first;
    first.WriteSaveFile(kReturningPlayer);
    BootIntoSettings(first);
    // Two shake presses lead to LOW, while one haptics press leads to OFF.
    for (const char* button : {"SCREEN SHAKEButton", "SCREEN SHAKEButton", "HAPTICSButton",
                               "REDUCED MOTIONButton", "COLOUR-BLIND PALETTEButton"}) {
      ASSERT_TRUE(first.ClickButton(button));
    }
    record = first.SavedFileText();
    preferences = PreferencesOf(first);
  }
  GameHarness restarted;
  RestartIntoSettings(restarted, record, preferences);
  EXPECT_EQ(SaveMgr::Feel(), (FeelSettings{FeelLevel::Low, FeelLevel::Off, true, true}));
  EXPECT_EQ(Shown("SCREEN SHAKEButton"), "LOW");
  EXPECT_EQ(Shown("HAPTICSButton"), "OFF");
  EXPECT_EQ(Shown("REDUCED MOTIONButton"), "ON");
  EXPECT_EQ(Shown("COLOUR-BLIND PALETTEButton"), "ON");
}

// Also false when there is no renderer. The EXPECT_TRUE checks in the test below show that one was
// found, so its false results do speak for the setting.
bool FlamesFlicker() {
  engine::RenderSystem* renderer = engine::RenderSystem::Find();
  return renderer && renderer->settings().flamesFlicker;
}

// The torches take the choice at once when it is pressed, and from the start of the next run.
TEST(UIPanelSettingsFeel, ReducedMotionStillsTheTorchFlames) {
  std::string preferences;
  {
    GameHarness first;
    first.WriteSaveFile(kReturningPlayer);
    BootIntoSettings(first);
    EXPECT_TRUE(FlamesFlicker());
    ASSERT_TRUE(first.ClickButton("REDUCED MOTIONButton"));
    EXPECT_FALSE(FlamesFlicker());
    preferences = PreferencesOf(first);
  }
  GameHarness restarted;
  // The original record is written again and only the preferences are carried over, so the stilled
  // flames can come from that file alone.
  RestartIntoSettings(restarted, kReturningPlayer, preferences);
  EXPECT_FALSE(FlamesFlicker());
  // Pressing once more in the restarted game must bring the flicker back at once, so the stored
  // choice is a toggle and not a one-way switch.
  ASSERT_TRUE(restarted.ClickButton("REDUCED MOTIONButton"));
  EXPECT_TRUE(FlamesFlicker());
}

}  // namespace
}  // namespace game
