/*
 * Boots the whole game in a harness from a saved record and checks the menu as a player meets it:
 * where its buttons stand, what its offers give, and how the countdown to a duel runs. The record,
 * and for a duel the static fields on GameManager, are set before the boot, so that the menu comes
 * up in the wanted shape. After that the tests move time by stepping the harness, press buttons by
 * name or tap a point, and read the outcome from the panels, the current state and, for duels, the
 * captured trace events.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/trace.h"
#include "platform/render/camera.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/rect_transform.h"
#include "progression/mission_controller.h"
#include "services/ad_manager.h"
#include "support/game_harness.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_settings.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

// A player with every menu button earned: past the duel chapter, restarted once.
constexpr const char* kVeteran =
    R"({"LaunchCount":3,"CurrentLevel":4,"TotalLevel":20,"BestChapter":4,"Attempts":1})";
// A press here, on the floor below the fighters, starts play.
constexpr glm::vec2 kOpenFloor{270, 200};

// Edges count as inside, so a button that merely touches a point is reported: with x 100 and width
// 50, both 100 and 150 are covered.
bool Contains(const engine::UiRect& rect, glm::vec2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
         point.y <= rect.y + rect.height;
}

// The feet and the head of a fighter standing at `root`, in window pixels.
std::vector<glm::vec2> OnScreen(const engine::Transform& root) {
  // Call only after the boot: the projection goes through the main camera of the running scene.
  const engine::Camera& camera = *engine::Camera::Main();
  std::vector<glm::vec2> points;
  for (const float up : {0.2f, 1.0f, 2.0f}) {
    points.emplace_back(camera.WorldToScreenPoint(root.position() + glm::vec3(0, up, 0)));
  }
  return points;
}

// Inactive buttons are left out, so one that fails to appear lowers the total, which the caller
// checks against 8.
std::vector<engine::Button*> MenuAndTopButtons() {
  std::vector<engine::Button*> buttons;
  for (engine::Button* button :
       engine::Engine::Current().activeScene().FindObjectsOfType<engine::Button>()) {
    const std::string& name = button->gameObject().name();
    if (!button->gameObject().activeInHierarchy()) continue;
    const bool menuOrTop = name.ends_with("Upgrade") || name == "WeaponsButton" ||
                           name == "MissionsButton" || name == "DuelsButton" ||
                           name == "SuperWeaponButton" || name == "SettingsButton";
    if (menuOrTop) buttons.push_back(button);
  }
  return buttons;
}

class MenuLayoutTest : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  // Declared before the harness, which takes its address; the parameter, a window size in pixels,
  // is already available while members are initialised.
  engine::NullRenderer screen{GetParam()};
  test_support::GameHarness harness{&screen};
};

TEST_P(MenuLayoutTest, NoButtonCoversTheFightersOrTheOpenFloorAndAPressThereStartsPlay) {
  harness.WriteSaveFile(kVeteran);
  harness.Boot();
  harness.StepSeconds(1);
  ASSERT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::MenuState);
  std::vector<glm::vec2> keepClear =
      OnScreen(GameManager::Instance().PlayerController->transform());
  const engine::GameObject* enemy = engine::FindWithTag("Enemy");
  ASSERT_NE(enemy, nullptr);
  for (glm::vec2 point : OnScreen(enemy->transform())) keepClear.push_back(point);
  // The same point is tapped below, so a button over it is named here rather than only showing up
  // as play that did not start.
  keepClear.push_back(kOpenFloor);

  const std::vector<engine::Button*> buttons = MenuAndTopButtons();
  EXPECT_EQ(buttons.size(), 8u);  // four shortcuts, three upgrades, the settings
  for (const engine::Button* button : buttons) {
    const engine::UiRect bounds =
        button->gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    for (glm::vec2 point : keepClear) {
      EXPECT_FALSE(Contains(bounds, point))
          << button->gameObject().name() << " covers " << point.x << "," << point.y;
    }
  }

  harness.Tap(kOpenFloor);
  harness.Step(3);
  EXPECT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::GameState);
}

// Both windows are 540 wide, so the tap at x 270 is on the centre line in either. GoogleTest
// allows only letters, digits and underscores in these names, hence the form 540x960.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, MenuLayoutTest,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

class MenuOffersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.WriteSaveFile(kVeteran);
    harness.Boot();
    harness.StepSeconds(1);  // the first advert loads
  }
  UIPanelMenu& menu() { return *UIPanelMenu::Instance(); }

  test_support::GameHarness harness;
};

TEST_F(MenuOffersTest, TheSuperWeaponIsGivenOnceItsAdvertIsWatched) {
  ASSERT_TRUE(harness.ClickButton("SuperWeaponButton"));
  EXPECT_FALSE(GameManager::SuperWeapon);  // not before the advert has been watched through
  harness.StepSeconds(0.5);
  ASSERT_EQ(harness.services().ads->shows.size(), 1u);
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "superWeapon");
  EXPECT_TRUE(GameManager::SuperWeapon);
  EXPECT_FALSE(menu().SuperWeaponButton->gameObject().activeSelf());
}

TEST_F(MenuOffersTest, RefreshedMissionsMarkTheBadgeOnceAndOpeningThemClearsIt) {
  engine::GameObject& badge = *menu().MissionsBadge;
  engine::GameObject& mark = *menu().MissionsRefreshedMark;
  MissionController::Instance().Refreshed = true;
  // Showing the buttons turns the flag into the two marks and clears it, so the same refresh is
  // not announced again at a later showing.
  menu().ShowButtons();
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_TRUE(mark.activeSelf());
  EXPECT_FALSE(MissionController::Instance().Refreshed);
  ASSERT_TRUE(harness.ClickButton("MissionsButton"));
  EXPECT_FALSE(badge.activeSelf());
}

class DuelCountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.WriteSaveFile(kVeteran);  // the saved name is the default, "PLAYER"
    GameManager::PvpMode = true;
    GameManager::PvpName = "rival";
    harness.Boot();
    // SetUp ends as the countdown text appears, so the tests measure their times from the start of
    // the count.
    ASSERT_TRUE(harness.StepUntil([&] { return Countdown().gameObject().activeSelf(); }, 2));
  }
  UIPanelMenu& menu() { return *UIPanelMenu::Instance(); }
  engine::Text& Countdown() { return *menu().CountdownText; }
  bool Fighting() { return GameStateMgr::Instance().CurrentState == &GameStateMgr::GameState; }
  long Count(const std::string& event) {
    const std::vector<std::string> events = trace.events();
    return std::count(events.begin(), events.end(), event);
  }

  // Declared before the harness so that it also records what happens during construction and boot;
  // Count then covers the whole test.
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
};

TEST_F(DuelCountdownTest, TheVersusPlateCountsThreeTwoOneAndStartsTheDuel) {
  EXPECT_TRUE(menu().VsPanel->activeSelf());
  EXPECT_EQ(menu().PlayerNameText->text, "YOU");
  EXPECT_EQ(menu().EnemyNameText->text, "RIVAL");
  for (const auto* button : {&menu().WeaponsButton, &menu().DuelsButton, &menu().SuperWeaponButton,
                             &menu().MissionsButton}) {
    EXPECT_FALSE((*button)->gameObject().activeSelf());
  }
  // Each check falls in the middle of a second, well away from the change of the text; the waits
  // are 0.5, then 1, 1 and 1.
  const struct {
    double at;  // seconds since the count showed "3"
    const char* shown;
  } steps[] = {{0.5, "3"}, {1.5, "2"}, {2.5, "1"}, {3.5, "DUEL!"}};
  double elapsed = 0;
  for (const auto& step : steps) {
    harness.StepSeconds(step.at - elapsed);
    elapsed = step.at;
    EXPECT_EQ(Countdown().text, step.shown) << step.at;
    EXPECT_FALSE(Fighting()) << step.at;
  }
  // This brings the count to 3.8 s, so the duel must start between 3.5 and 3.8, after "DUEL!" has
  // been on show.
  harness.StepSeconds(0.3);
  EXPECT_TRUE(Fighting());
  EXPECT_FALSE(Countdown().gameObject().activeSelf());
  EXPECT_EQ(Count("OnSectionStart"), 1);
}

TEST_F(DuelCountdownTest, TheSettingsCannotBeOpenedWhileItCounts) {
  const UIPanelTop& top = *UIPanelTop::Instance();
  EXPECT_FALSE(top.SettingsButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(harness.ClickButton("SettingsButton"));
  EXPECT_FALSE(UIPanelSettings::IsOpen());
}

// The settings hide the menu's object, which ends its routines; the duel must still start.
TEST_F(DuelCountdownTest, SettingsOpenedAndClosedMidCountStillStartTheDuelOnce) {
  harness.StepSeconds(1.5);
  UIPanelSettings::Open();
  harness.StepSeconds(2);
  EXPECT_FALSE(Fighting());
  UIPanelSettings::Close();
  EXPECT_TRUE(harness.StepUntil([&] { return Fighting(); }, 5));
  // A full count takes under 4 s, so a second one left running would finish in this time and raise
  // the event again.
  harness.StepSeconds(4);
  EXPECT_EQ(Count("OnSectionStart"), 1);
}

// Opening the menu again starts the count afresh; the first count must not run on beside it.
TEST_F(DuelCountdownTest, OpeningTheMenuAgainMidCountRestartsTheCountRatherThanAddingOne) {
  harness.StepSeconds(1);
  UIPanelMenu::Close();
  UIPanelMenu::Open();
  // A first count still running would now be at 4.5 s, past the moment it starts the duel, so the
  // check that there is no fight yet shows it has stopped.
  harness.StepSeconds(3.5);
  EXPECT_FALSE(Fighting());
  EXPECT_EQ(Countdown().text, "DUEL!");
  harness.StepSeconds(0.3);
  EXPECT_TRUE(Fighting());
  harness.StepSeconds(4);
  EXPECT_EQ(Count("OnSectionStart"), 1);
}

}  // namespace
}  // namespace game
