/*
 * Drives a booted game through its menu, play and end states with simulated presses, and checks
 * which state and panels follow. The fixture boots from a returning player's save and steps three
 * frames, so a test begins in the menu. It then presses, clicks or asks for a state, steps the
 * harness to let that take effect, and reads the state manager, the panels and the captured trace.
 */
#include <gtest/gtest.h>

#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

// The open play area: above the menu's upgrade buttons, below its side buttons.
using test_support::kPlayArea;

class GameStatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A returning player, so that no tutorial covers the menu.
    harness.WriteSaveFile(R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":4,"BestChapter":1})");
    harness.Boot();
    harness.Step(3);
  }

  // Declared before the harness, so the capture is already there when the game boots and outlives
  // it at teardown.
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
};

TEST_F(GameStatesTest, TheMenuOpensItsPanelsAndAPressOnTheOpenAreaStartsPlay) {
  GameStateMgr& states = GameStateMgr::Instance();
  EXPECT_EQ(states.CurrentState, &GameStateMgr::MenuState);
  EXPECT_TRUE(UIPanelMenu::IsOpen());
  EXPECT_TRUE(UIPanelTop::IsOpen());
  EXPECT_FALSE(GameManager::Instance().PlayerController->enabled());

  harness.Press(kPlayArea);
  harness.Step(3);
  harness.Release();
  harness.Step();
  EXPECT_EQ(states.CurrentState, &GameStateMgr::GameState);
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  EXPECT_TRUE(UIPanelGame::IsOpen());
  EXPECT_TRUE(GameManager::Instance().LevelStarted);
  EXPECT_TRUE(GameManager::Instance().PlayerController->enabled());
  const auto events = trace.events();
  // The press is held for three frames, so a count of one also shows that holding it does not
  // enter play again.
  EXPECT_EQ(std::count(events.begin(), events.end(), "GameState"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnSectionStart"), 1);
}

TEST_F(GameStatesTest, APressOnAMenuButtonDoesNotStartPlay) {
  ASSERT_TRUE(harness.ClickButton("MissionsButton"));
  harness.Step(3);
  EXPECT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::MenuState);
}

TEST_F(GameStatesTest, InADuelAPressInTheMenuDoesNotStartPlay) {
  GameManager::PvpMode = true;
  harness.Press(kPlayArea);
  harness.Step(3);
  EXPECT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::MenuState);
}

TEST_F(GameStatesTest, TheEndWaitsTwoAndAHalfSecondsIgnoringRequestsThenShowsTheOutcome) {
  GameStateMgr& states = GameStateMgr::Instance();
  // Set before the end state is entered, because the outcome shown after the wait depends on it.
  GameManager::Instance().LevelWon = true;
  states.SetState(GameStateMgr::EndState);
  harness.Step(2);
  EXPECT_EQ(states.CurrentState, &GameStateMgr::EndState);
  // The loop has to stop short of the 2.5 s wait, and the 0.3 s after it has to pass it. At 60
  // frames a second, 142 frames are about 2.37 s, then 2.67 s.
  for (int frame = 0; frame < 140; ++frame) {
    states.SetState(GameStateMgr::MenuState);  // dropped: a transition is under way
    harness.Step();
  }
  EXPECT_EQ(states.CurrentState, &GameStateMgr::EndState);
  EXPECT_FALSE(UIPanelWin::IsOpen());
  harness.StepSeconds(0.3);
  EXPECT_TRUE(UIPanelWin::IsOpen());
}

}  // namespace
}  // namespace game
