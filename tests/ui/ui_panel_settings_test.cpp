/*
 * Checks the settings panel: the hidden way into the debug screen, the consent button, the link
 * buttons and the sound switch. The harness stands in for the player and for the ad and browser
 * services, whose recorded requests are compared with what was pressed. Service answers and the
 * save file have to be set before the boot. Some tests load a new scene or start a second harness,
 * to separate what lasts for one run from what is saved.
 */
#include "ui/ui_panel_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/sound_mgr.h"
#include "data/db_mgr.h"
#include "data/sdk_settings.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"
#include "ui/debugger_setup.h"
#include "ui/social_media_links.h"
#include "ui/ui_panel_debug.h"

namespace game {
namespace {

using test_support::GameHarness;

// Level 2 and total level 9 are the starting values for the debug screen test, which expects them
// to become 3 and 0.
constexpr const char* kReturningPlayer =
    R"({"LaunchCount":3,"CurrentLevel":2,"TotalLevel":9,"BestChapter":2,"Attempts":1})";

class UIPanelSettingsTest : public ::testing::Test {
 protected:
  // The consent region is set before the boot because the ad service takes it up when it is
  // initialised.
  void Boot(engine::ConsentRegion region = engine::ConsentRegion::NoConsentRequired) {
    harness.services().ads->configurationOnInitialise.consentRegion = region;
    harness.WriteSaveFile(kReturningPlayer);
    harness.Boot();
    harness.Step(3);
  }
  void OpenSettings() {
    ASSERT_TRUE(harness.ClickButton("SettingsButton"));
    ASSERT_TRUE(UIPanelSettings::IsOpen());
  }
  void CloseSettings() {
    settings().CloseButtons.back()->onClick.Invoke();
    harness.Step();
  }
  // Presses through the harness like a player, so a tap fails when the button cannot be reached.
  void TapDebug(int times) {
    for (int tap = 0; tap < times; ++tap) ASSERT_TRUE(harness.ClickButton("DebugButton"));
  }
  UIPanelSettings& settings() { return *UIPanelSettings::Instance(); }
  engine::InputField& field() { return *settings().PasswordInput; }
  int TestScreens() { return harness.services().ads->testScreenRequests; }
  static const std::string& Password() { return SDKSettings::Settings->DebugPassword; }
  long Count(const std::string& event) {
    // Kept in a local so that both iterators come from the same vector.
    const std::vector<std::string> events = trace.events();
    return std::count(events.begin(), events.end(), event);
  }

  // Declared before the harness, so it is constructed first and destroyed last and records the
  // harness's whole life.
  engine::Trace::Capture trace;
  GameHarness harness;
};

TEST_F(UIPanelSettingsTest, NineTapsOnTheDebugButtonShowNothingTheTenthShowsThePasswordField) {
  Boot();
  OpenSettings();
  // Nine taps and then one more bracket the threshold of ten. The field must also take the focus
  // and mask what is typed.
  TapDebug(9);
  EXPECT_FALSE(field().gameObject().activeSelf());
  TapDebug(1);
  EXPECT_TRUE(field().gameObject().activeSelf());
  EXPECT_TRUE(field().isFocused());
  EXPECT_EQ(field().contentType, engine::InputField::ContentType::kPassword);
}

TEST_F(UIPanelSettingsTest, ThePasswordOpensTheTestScreenTheMomentItIsComplete) {
  Boot();
  OpenSettings();
  TapDebug(10);
  // Pins the length, so the loop below tries prefixes of 1 to 9 characters and none of them is the
  // whole password.
  ASSERT_EQ(Password().size(), 10u);
  for (std::size_t length = 1; length < Password().size(); ++length) {
    field().SetText(Password().substr(0, length));
    EXPECT_EQ(TestScreens(), 0) << length;
    EXPECT_FALSE(UIPanelDebug::IsOpen()) << length;
  }
  // SetText alone is enough to open the screen; there is no confirm step.
  field().SetText(Password());
  EXPECT_EQ(TestScreens(), 1);
  EXPECT_TRUE(UIPanelDebug::IsOpen());
  EXPECT_TRUE(UIPanelSettings::DebugOpen);
}

TEST_F(UIPanelSettingsTest, ALongerTextThatContainsThePasswordOpensNothing) {
  Boot();
  OpenSettings();
  TapDebug(10);
  // The text has to equal the password. One character before it, one after it, or the password
  // twice must all be refused.
  for (const std::string& text : {"x" + Password(), Password() + "x", Password() + Password()}) {
    field().SetText(text);
    EXPECT_EQ(TestScreens(), 0) << text.size();
  }
  EXPECT_FALSE(UIPanelDebug::IsOpen());
}

TEST_F(UIPanelSettingsTest, AfterASuccessOneTapBringsTheFieldBackButTheTestScreenShowsOnce) {
  Boot();
  OpenSettings();
  TapDebug(10);
  field().SetText(Password());
  // Static state outlives a scene load within one run. The unlock is therefore remembered and one
  // tap is enough instead of ten, while the ad test screen is not requested a second time.
  harness.engine().scenes().Load("GameScene");  // a new scene, the same run
  harness.Step(3);
  OpenSettings();
  TapDebug(1);
  EXPECT_TRUE(field().gameObject().activeSelf());
  field().SetText(Password());
  EXPECT_TRUE(UIPanelDebug::IsOpen());
  EXPECT_EQ(TestScreens(), 1);
}

TEST_F(UIPanelSettingsTest, TheConsentButtonShowsOnlyWhereTheLawAsksAndRequestsTheFlowOnce) {
  for (const bool required : {false, true}) {
    SCOPED_TRACE(required);
    // The region only takes effect at boot, so each case needs its own harness.
    GameHarness fresh;
    fresh.services().ads->configurationOnInitialise.consentRegion =
        required ? engine::ConsentRegion::ConsentRequired
                 : engine::ConsentRegion::NoConsentRequired;
    fresh.WriteSaveFile(kReturningPlayer);
    fresh.Boot();
    fresh.Step(3);
    UIPanelSettings& panel = *UIPanelSettings::Instance();
    // Opening three times shows that the button's visibility is stable, and that repeated openings
    // do not make the later single press request the flow more than once.
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(fresh.ClickButton("SettingsButton"));
      EXPECT_EQ(panel.GDPRButton->gameObject().activeSelf(), required);
      panel.CloseButtons.back()->onClick.Invoke();
      fresh.Step();
    }
    ASSERT_TRUE(fresh.ClickButton("SettingsButton"));
    // ClickButton returns false for a button that is not shown, so its result equals whether
    // consent is required.
    EXPECT_EQ(fresh.ClickButton("GDPRButton"), required);
    fresh.Step(3);
    EXPECT_EQ(fresh.services().ads->consentFlowRequests, required ? 1 : 0);
    // The privacy page is only the fallback for a failed flow, so the browser must stay unused
    // here.
    EXPECT_TRUE(fresh.services().browser->opened.empty());
  }
}

TEST_F(UIPanelSettingsTest, AConsentFlowThatFailsOpensThePrivacyPolicy) {
  // Set before the boot, so the error is already waiting when the button asks for the flow.
  harness.services().ads->consentFlowError = engine::AdError{3, "form unavailable"};
  Boot(engine::ConsentRegion::ConsentRequired);
  OpenSettings();
  ASSERT_TRUE(harness.ClickButton("GDPRButton"));
  harness.Step(3);
  EXPECT_EQ(harness.services().browser->opened,
            std::vector<std::string>{std::string(UIPanelSettings::kPrivacyPolicyUrl)});
}

TEST_F(UIPanelSettingsTest, EachLinkButtonOpensItsPageInTheBrowser) {
  Boot();
  OpenSettings();
  // A default-constructed object already carries the list of links. Button i is named "LinkButton"
  // plus i, and pages are compared in the order pressed.
  const SocialMediaLinks links;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < links.Links.size(); ++i) {
    ASSERT_TRUE(harness.ClickButton("LinkButton" + std::to_string(i)));
    expected.emplace_back(links.Links[i]);
  }
  EXPECT_EQ(harness.services().browser->opened, expected);
}

TEST_F(UIPanelSettingsTest, SoundOffAndOnAgainSavesEachTimeAndShowsItsPicture) {
  Boot();
  OpenSettings();
  // The image stays the same object and only its sprite changes, so one reference serves both
  // presses.
  const engine::Image& picture = *settings().SwitchImages[UIPanelSettings::kSound];
  ASSERT_TRUE(harness.ClickButton("SOUNDButton"));
  EXPECT_NE(harness.SavedFileText().find(R"("Sound":false)"), std::string::npos);
  EXPECT_EQ(picture.sprite.shape, settings().OffSprites[UIPanelSettings::kSound].shape);
  ASSERT_TRUE(harness.ClickButton("SOUNDButton"));
  EXPECT_NE(harness.SavedFileText().find(R"("Sound":true)"), std::string::npos);
  EXPECT_EQ(picture.sprite.shape, settings().OnSprites[UIPanelSettings::kSound].shape);
}

TEST_F(UIPanelSettingsTest, SoundSwitchedOffStaysSilentAfterARestart) {
  Boot();
  OpenSettings();
  harness.audio().played.clear();  // the press that opened the settings ticked
  // The list was cleared just before, so the press that turns the sound off must not tick either.
  ASSERT_TRUE(harness.ClickButton("SOUNDButton"));
  SoundMgr::Instance().PlayOneShot(SoundType::Clash);
  harness.Step(2);
  EXPECT_TRUE(harness.audio().played.empty());

  // Only the save file is carried to the second harness, so the silence there has to come from the
  // stored Sound value.
  const std::string saved = harness.SavedFileText();
  GameHarness restarted;
  restarted.WriteSaveFile(saved);
  restarted.Boot();
  restarted.Step(3);
  SoundMgr::Instance().PlayOneShot(SoundType::Clash);
  restarted.Step(2);
  EXPECT_TRUE(restarted.audio().played.empty());
  // Checked on the new panel: the switch must open showing the off picture without being pressed
  // first.
  ASSERT_TRUE(restarted.ClickButton("SettingsButton"));
  const UIPanelSettings& panel = *UIPanelSettings::Instance();
  EXPECT_EQ(panel.SwitchImages[UIPanelSettings::kSound]->sprite.shape,
            panel.OffSprites[UIPanelSettings::kSound].shape);
}

TEST_F(UIPanelSettingsTest, TheDebugScreenUnlocksEverythingOnceAndSwitchesTheChapter) {
  Boot();
  const DataTables& tables = DbMgr::Instance().Tables();
  DebuggerSetup::UnlockWeapons();
  DebuggerSetup::UnlockHats();
  // With a second call, an item added twice would make the list longer than the table. Comparing
  // sizes also covers items the player owned beforehand.
  DebuggerSetup::UnlockHats();  // nothing owned twice
  ASSERT_EQ(harness.save().UnlockedWeapons.size(), tables.WeaponDb.Data.size());
  // The unlocked weapons must follow the order of the table, not merely contain the same types.
  for (std::size_t i = 0; i < tables.WeaponDb.Data.size(); ++i) {
    EXPECT_EQ(harness.save().UnlockedWeapons[i], tables.WeaponDb.Data[i].Type);
  }
  EXPECT_EQ(harness.save().UnlockedHats.size(), tables.CosmeticDb.Data.size());
  EXPECT_NE(harness.SavedFileText().find("UnlockedHats"), std::string::npos);

  OpenSettings();
  UIPanelDebug::Open();
  // Booting has already loaded scenes, so only the difference counts: switching the chapter must
  // load exactly one.
  const long loadsBefore = Count("SceneLoaded");
  UIPanelDebug::Instance()->SwitchChapterBy(1);
  harness.StepSeconds(1);
  // One step forward from saved level 2 gives 3. The section and the total level start from 0
  // again, and the new scene must run at normal speed with the settings closed.
  EXPECT_EQ(harness.save().CurrentLevel, 3);
  EXPECT_EQ(harness.save().CurrentSection, 0);
  EXPECT_EQ(harness.save().TotalLevel, 0);
  EXPECT_FALSE(UIPanelSettings::IsOpen());
  EXPECT_EQ(harness.engine().time().timeScale(), 1);
  EXPECT_EQ(Count("SceneLoaded"), loadsBefore + 1);
}

}  // namespace
}  // namespace game
