/*
 * Boots the game from a written save file and checks the duels panel and the duel offer popup by
 * what a player would see: texts, visible objects, open panels and the saved file. Tests that need
 * one save go through the fixture's Boot, while table-driven tests build a new harness for each
 * row, so that a row starts from its own save. Panels come from static Instance() accessors and
 * are looked up after booting. Whether a duel began is read from GameManager's static Pvp fields.
 */
#include "ui/ui_panel_duels.h"

#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_system.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_pvp_popup.h"

namespace game {
namespace {

class UIPanelDuelsTest : public ::testing::Test {
 protected:
  // The file has to be written before harness.Boot(), which starts the game from it. The default
  // level 5 is one past the level at which the ticket marker appears, so that greeting stays out
  // of the tests that use it.
  void Boot(const std::string& save = R"({"CurrentLevel":5})") {
    harness.WriteSaveFile(save);
    harness.Boot();
    harness.Step();
  }
  UIPanelDuels& panel() { return *UIPanelDuels::Instance(); }
  // Gives the middle of the element in the coordinates of ScreenBounds, for use with harness.Tap.
  // Bounds at x 100 with width 40 give x 120.
  static glm::vec2 Centre(const engine::Component& element) {
    const engine::UiRect bounds =
        element.gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  // Every shown opponent's wins and losses, parsed back from the rows.
  std::vector<std::pair<int, int>> Records() {
    std::vector<std::pair<int, int>> records;
    for (const auto& row : panel().ChallengeButtons) {
      // A row whose text does not parse keeps -1, which the lower bounds in the first loop of the
      // records test reject.
      int wins = -1, loses = -1;
      std::sscanf(row->StatsText->text.c_str(), "WINS: %d\n<color=red>LOSES: %d</color>", &wins,
                  &loses);
      records.emplace_back(wins, loses);
    }
    return records;
  }

  test_support::GameHarness harness;
};

TEST_F(UIPanelDuelsTest, OpponentsRecordsGrowWithThePlayersWins) {
  Boot();
  // The expectations are ranges, so the panel is opened many times to sample many rows. Open is
  // called again without a Close in between and has to refill the rows from the current DuelWins.
  for (int opening = 0; opening < 30; ++opening) {
    harness.save().DuelWins = 0;
    UIPanelDuels::Open();
    for (const auto& [wins, loses] : Records()) {
      EXPECT_GE(wins, 1);
      EXPECT_LE(wins, 9);
      EXPECT_GE(loses, 0);
      EXPECT_LE(loses, 9);
    }
    harness.save().DuelWins = 12;
    UIPanelDuels::Open();
    for (const auto& [wins, loses] : Records()) {
      EXPECT_GE(wins, 0);
      EXPECT_LE(wins, 59);
      // Losses stay below wins, except that 0 wins allows no smaller number, so 0 and 0 is
      // accepted as well.
      EXPECT_TRUE(loses < wins || (wins == 0 && loses == 0)) << wins << " " << loses;
    }
  }
  // The exact layout needs its own check, because the line break in a sscanf format matches any
  // run of whitespace, even none. rfind with position 0 matches only at the start of the text.
  const DuelChallengeButton& first = *panel().ChallengeButtons[0];
  EXPECT_EQ(first.StatsText->text.rfind("WINS: ", 0), 0u);
  EXPECT_NE(first.StatsText->text.find("\n<color=red>LOSES: "), std::string::npos);
}

TEST_F(UIPanelDuelsTest, TheTicketCaptionAndTimer) {
  const struct {
    int tickets;
    const char* caption;
    bool timerShown;
  } cases[] = {{3, "3/3", false}, {2, "2/3", true}};
  for (const auto& c : cases) {
    // This harness is separate from the fixture's, which is never booted here. With 3 of 3 tickets
    // there is nothing to wait for and the timer is hidden; with 2 of 3 it shows.
    test_support::GameHarness fresh;
    fresh.WriteSaveFile(R"({"CurrentLevel":2,"Tickets":)" + std::to_string(c.tickets) + "}");
    fresh.Boot();
    fresh.Step();
    UIPanelDuels::Open();
    fresh.Step();
    UIPanelDuels& shown = *UIPanelDuels::Instance();
    EXPECT_EQ(shown.TicketsText->text, c.caption);
    EXPECT_EQ(shown.TimerText->gameObject().activeInHierarchy(), c.timerShown);
    if (c.timerShown) {
      EXPECT_EQ(shown.TimerText->text.rfind("More in: ", 0), 0u);
    }
  }
}

TEST_F(UIPanelDuelsTest, TheTicketMarkerGreetsTheFirstSectionOfTheChapterDuelsOpenAt) {
  // The last three rows each change one field of the first: section 1, no tickets, or level 5.
  // Each change alone has to hide the marker.
  const struct {
    const char* save;
    bool shown;
  } cases[] = {
      {R"({"CurrentLevel":4,"CurrentSection":0,"Tickets":2})", true},
      {R"({"CurrentLevel":4,"CurrentSection":1,"Tickets":2})", false},
      {R"({"CurrentLevel":4,"CurrentSection":0,"Tickets":0})", false},
      {R"({"CurrentLevel":5,"CurrentSection":0,"Tickets":2})", false},
  };
  for (const auto& c : cases) {
    test_support::GameHarness fresh;
    fresh.WriteSaveFile(c.save);
    fresh.Boot();
    fresh.Step();
    UIPanelDuels& shown = *UIPanelDuels::Instance();
    ASSERT_TRUE(shown.NotifyImage);
    EXPECT_EQ(shown.NotifyImage->activeInHierarchy(), c.shown) << c.save;
    if (!c.shown) continue;
    EXPECT_EQ(shown.NotifyTicketAmount->text, "2");
    // On the menu's duels button, which leads to the tickets.
    const auto* menu = UIPanelMenu::Instance();
    EXPECT_EQ(shown.NotifyImage->transform().parent(), &menu->DuelsButton->transform());
    UIPanelDuels::Open();
    // activeSelf is asked here, so the marker itself must be switched off; being hidden by a
    // closed parent would not be enough.
    EXPECT_FALSE(shown.NotifyImage->activeSelf());
  }
}

TEST_F(UIPanelDuelsTest, TheNameFieldTakesTextOnlyWhileItHasTheFocus) {
  Boot();
  UIPanelDuels::Open();
  harness.Step();
  const engine::UiSystem& ui = *engine::UiSystem::Current();
  EXPECT_FALSE(ui.wantsTextInput());
  // A tap at the field's screen position goes the way of a player's touch, so focus has to come
  // from the input handling.
  harness.Tap(Centre(*panel().PlayerNameInput));
  harness.Step();
  EXPECT_TRUE(panel().PlayerNameInput->isFocused());
  EXPECT_TRUE(ui.wantsTextInput());
  // The panel is closed while the field still has the focus. Closing has to give the focus up too,
  // or the system would go on asking for text input.
  harness.Tap(Centre(*panel().CloseButtons[0]));
  harness.Step();
  EXPECT_FALSE(UIPanelDuels::IsOpen());
  EXPECT_FALSE(ui.wantsTextInput());
}

TEST_F(UIPanelDuelsTest, AChallengeSpendsATicketAndEntersTheDuelWithTheRowsOpponent) {
  Boot(R"({"CurrentLevel":2,"Tickets":1})");
  UIPanelDuels::Open();
  // Copied before the press, so the comparison does not depend on the row after the duel has
  // begun.
  const std::string name = panel().ChallengeButtons[1]->MyName;
  panel().ChallengeButtons[1]->Button->onClick.Invoke();
  EXPECT_EQ(harness.save().Tickets, 0);
  EXPECT_TRUE(GameManager::PvpMode);
  EXPECT_TRUE(GameManager::PvpChallenge);
  EXPECT_EQ(GameManager::PvpName, name);
  // The duel has to outlast whatever runs in the next second, and by then the spent ticket must
  // have reached the save file.
  harness.StepSeconds(1);
  EXPECT_TRUE(GameManager::PvpMode);
  EXPECT_NE(harness.SavedFileText().find("\"Tickets\":0"), std::string::npos);
}

TEST_F(UIPanelDuelsTest, WithoutATicketAChallengeDoesNothing) {
  // The count must stay at 0 rather than drop to -1, and the press must not switch to duel mode.
  Boot(R"({"CurrentLevel":2,"Tickets":0})");
  UIPanelDuels::Open();
  panel().ChallengeButtons[0]->Button->onClick.Invoke();
  EXPECT_EQ(harness.save().Tickets, 0);
  EXPECT_FALSE(GameManager::PvpMode);
}

TEST_F(UIPanelDuelsTest, ANameWithTagsIsShownAsTypedAndKeptToSixteenCharacters) {
  Boot();
  UIPanelDuels::Open();
  panel().UpdateName("<color=red>x</color> and more");
  // Sixteen characters of the raw text are kept, tags included: "<color=red>" is 11, "x" makes 12
  // and "</co" makes 16.
  EXPECT_EQ(harness.save().Name, "<color=red>x</co");
  EXPECT_NE(harness.SavedFileText().find("<color=red>x</co"), std::string::npos);
  // The name is put in capitals and its tags are escaped, so they show as typed text instead of
  // colouring the label. The exact name "PLAYER" is shown as "YOU".
  EXPECT_EQ(DuelDisplayName("<color=red>x"), engine::EscapeRichText("<COLOR=RED>X"));
  EXPECT_EQ(DuelDisplayName("PLAYER"), "YOU");
}

TEST_F(UIPanelDuelsTest, TheOfferPopupNamesTheOpponentAndShowsItsCloseButtonAfterTwoSeconds) {
  Boot();
  GameManager& manager = GameManager::Instance();
  // The opponent has to be set up before the offer is raised, because the popup shows that name
  // and the current PvpReward.
  manager.SetupRandomPvpEnemy("Ivo");
  const int offers = harness.save().DuelOffers;
  manager.OnOfferDuel.Raise();
  UIPanelPvPPopup& popup = *UIPanelPvPPopup::Instance();
  EXPECT_TRUE(UIPanelPvPPopup::IsOpen());
  EXPECT_EQ(popup.EnemyNameText->text, "IVO");
  const std::string reward = std::to_string(GameManager::PvpReward);
  EXPECT_EQ(popup.RewardText->text, "x" + reward);
  EXPECT_EQ(harness.save().DuelOffers, offers + 1);
  // The two waits bracket the two-second delay: still hidden at 1.9 s, shown at 2.05 s.
  harness.StepSeconds(1.9);
  EXPECT_FALSE(popup.CloseButton->gameObject().activeSelf());
  harness.StepSeconds(0.15);
  EXPECT_TRUE(popup.CloseButton->gameObject().activeSelf());
  popup.CloseButton->onClick.Invoke();
  EXPECT_FALSE(UIPanelPvPPopup::IsOpen());
}

TEST_F(UIPanelDuelsTest, AcceptingCountsTowardsTheMissionsEvenWithoutTheAdvert) {
  Boot();
  harness.save().PlayerMissionData = {{6, 0, false, 100}};
  // Guards the fixed index: if entry 6 of the table were another kind of mission, the progress
  // checked below would say nothing about accepting duels.
  ASSERT_EQ(MissionController::Instance().MissionData[6].missionType, MissionType::PVPPOPUP);
  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  GameManager::Instance().SetupRandomPvpEnemy("Ivo");
  GameManager::Instance().OnOfferDuel.Raise();
  harness.StepSeconds(0.3);
  UIPanelPvPPopup::Instance()->AcceptDuel();
  harness.StepSeconds(0.3);
  // Accepting moves the mission from 0 to 1 at once, whatever the advert does. The duel itself
  // depends on the advert being watched, so after an early close the mode stays off and the popup
  // stays open.
  EXPECT_EQ(harness.save().PlayerMissionData[0].Progress, 1);
  EXPECT_FALSE(GameManager::PvpMode);
  EXPECT_TRUE(UIPanelPvPPopup::IsOpen());
}

}  // namespace
}  // namespace game
