/*
 * Plays the power-up room through its screen: a free card is taken, an advert selection follows,
 * and an advert card or NO THANKS leads out to the next section. Tests of the dealing, the hint
 * and the badge call Show directly on a booted game, while the others resume a save inside the
 * room and take the free card first. Outcomes are read from three places: the screen's own parts,
 * the saved record, and the trace, where Raised counts how often an event was raised. Time matters
 * throughout, since the countdown, the fades and the flight of a card move on only when the
 * harness steps.
 */
#include "progression/power_up_ui.h"

#include <set>
#include <vector>

#include "combat/player_controller.h"
#include "flow/camera_controller.h"
#include "platform/engine/transform.h"
#include "progression/power_up_room_fixture.h"
#include "services/ad_manager.h"
#include "support/fakes/ad_mediation_fake.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

class PowerUpUITest : public PowerUpRoomFixture {
 protected:
  // Reads the types off the buttons, so it must be called again after each Show.
  std::vector<PowerUpTypes> Dealt() {
    std::vector<PowerUpTypes> types;
    for (const auto& slot : screen().PowerUpButtons) types.push_back(slot->Type);
    return types;
  }
  bool TopBarShown() { return UIPanelTop::Instance()->gameObject().activeSelf(); }
  bool HintShown() { return screen().TutorialPanel->activeSelf(); }
};

// The first room a new player meets is the first chapter's; the second chapter's comes next.
TEST_F(PowerUpUITest, TheHintGreetsOnlyANewPlayerInTheFirstPowerUpRoom) {
  // The hint needs chapter 0, section 3 and a best chapter of 0 or below. Every other row changes
  // one of these, or is a room of the second chapter, and expects no hint.
  constexpr int kSecondChaptersRoom = 2;
  const struct {
    int level, section, bestChapter;
    bool hint;
  } cases[] = {
      {0, kFirstRoom, 0, true},      {0, kFirstRoom, -1, true},          {0, kFirstRoom, 1, false},
      {0, kFirstRoom - 1, 0, false}, {1, kSecondChaptersRoom, 0, false}, {1, 1, 0, false},
  };
  harness.Boot();
  harness.Step();
  for (const auto& c : cases) {
    // The save is changed before Show, because the hint is decided when the screen opens. One
    // booted game therefore serves every row.
    harness.save().CurrentLevel = c.level;
    harness.save().CurrentSection = c.section;
    harness.save().BestChapter = c.bestChapter;
    screen().Show(SelectionType::Free);
    EXPECT_EQ(HintShown(), c.hint) << c.level << " " << c.section << " " << c.bestChapter;
    // The top bar and the hint exclude each other: one is shown exactly when the other is not.
    EXPECT_EQ(TopBarShown(), !c.hint) << c.level << " " << c.section << " " << c.bestChapter;
    // Taking a card closes the hint and brings the top bar back, which also leaves a clean start
    // for the next row.
    card(0).GivePowerUp();
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(TopBarShown());
  }
}

TEST_F(PowerUpUITest, AdvertCardsNeverShowTheHint) {
  harness.Boot();
  harness.Step();
  harness.save().CurrentLevel = 0;
  harness.save().CurrentSection = kFirstRoom;  // where a free selection would show it
  screen().Show(SelectionType::Ad);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(TopBarShown());
}

TEST_F(PowerUpUITest, SelectionsDealDistinctCardsOutsideTheirExclusions) {
  harness.Boot();
  harness.Step();
  // In the same order as `selections` below, so `which` picks a selection together with its
  // exclusions.
  const std::set<PowerUpTypes> excluded[] = {
      {PowerUpTypes::GrowWeapon},
      {PowerUpTypes::HeartDrop, PowerUpTypes::HeartHeal, PowerUpTypes::GoldDigger}};
  const SelectionType selections[] = {SelectionType::Free, SelectionType::Ad};
  for (int which = 0; which < 2; ++which) {
    std::set<PowerUpTypes> seen;
    // 300 draws of three deal 900 cards, enough for each allowed type to turn up at least once in
    // practice.
    for (int draw = 0; draw < 300; ++draw) {
      screen().Show(selections[which]);
      const std::vector<PowerUpTypes> dealt = Dealt();
      ASSERT_EQ(dealt.size(), 3u);
      EXPECT_EQ(std::set<PowerUpTypes>(dealt.begin(), dealt.end()).size(), 3u) << "a repeat";
      for (PowerUpTypes type : dealt) {
        EXPECT_EQ(excluded[which].count(type), 0u)
            << "dealt excluded type " << static_cast<int>(type);
        seen.insert(type);
      }
    }
    // Everything else does come up: ten types minus the exclusions.
    EXPECT_EQ(seen.size(), 10 - excluded[which].size());
  }
}

TEST_F(PowerUpUITest, TheFreeCardTakenOpensTheAdvertSelection) {
  ResumeInTheRoom();
  EXPECT_EQ(screen().CurrentType, SelectionType::Free);
  EXPECT_FALSE(screen().ContinueButton->gameObject().activeSelf());  // a free card must be taken
  TakeAFreeCard(2);
  EXPECT_EQ(Raised("OnPowerUpSelected"), 1);
  EXPECT_EQ(harness.save().CurrentPowerUps.size(), 1u);
  EXPECT_TRUE(screen().AdImage->activeSelf());
  // The screen is used again for the second selection, so the mark left by the free choice must be
  // cleared or no advert card could be taken.
  EXPECT_FALSE(screen().Selected);
  EXPECT_TRUE(card(2).Button->interactable);  // dealt afresh
  EXPECT_FALSE(screen().BlankButtons[2]->activeSelf());
}

TEST_F(PowerUpUITest, NoThanksCountsDownAndOnlyThenCanBeTapped) {
  ResumeInTheRoom();
  TakeAFreeCard();
  engine::Button& cont = *screen().ContinueButton;
  EXPECT_TRUE(cont.gameObject().activeSelf());
  const struct {
    double after;
    // Each caption is read half a second into its second, at about 0.5, 1.5 and 2.5 s, so that a
    // frame more or less cannot land on a change.
    const char* caption;
  } steps[] = {{0.5, "3"}, {1.0, "2"}, {1.0, "1"}};
  for (const auto& step : steps) {
    harness.StepSeconds(step.after);
    EXPECT_EQ(Caption(), step.caption);
    EXPECT_FALSE(cont.interactable);
    // The click itself succeeds, since the button is there to be hit; what must not happen is that
    // the screen closes.
    ASSERT_TRUE(harness.ClickButton("ContinueButton"));
    EXPECT_TRUE(ScreenShown()) << "tapped at " << step.caption;
  }
  harness.StepSeconds(1.0);
  EXPECT_EQ(Caption(), "NO THANKS");
  EXPECT_TRUE(cont.interactable);
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  harness.StepSeconds(0.3);
  EXPECT_FALSE(ScreenShown());
}

// Taken just before "NO THANKS" would open, while the card is still in flight.
TEST_F(PowerUpUITest, ACardTakenDuringTheCountdownKeepsNoThanksShut) {
  ResumeInTheRoom();
  TakeAFreeCard();
  // 2.5 s now and 0.6 s after the card make 3.1 s, just past the point where the button would have
  // opened.
  harness.StepSeconds(2.5);
  // Pays out directly, without tap or advert, so that the moment within the countdown is exact.
  card(0).GivePowerUpReward();
  EXPECT_FALSE(screen().ContinueButton->gameObject().activeSelf());
  harness.StepSeconds(0.6);
  EXPECT_TRUE(ScreenShown());
  EXPECT_FALSE(screen().ContinueButton->interactable);
}

TEST_F(PowerUpUITest, AnAdvertCardIsTakenOnlyWhenTheAdvertPays) {
  ResumeInTheRoom();
  TakeAFreeCard();
  // Lets the cards come to rest before one is tapped, as TakeAFreeCard does.
  harness.StepSeconds(0.5);
  auto& ads = *harness.services().ads;
  ads.showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  ASSERT_TRUE(harness.ClickButton("PowerUpCard0"));
  // A few frames for the advert's answer to come back to the card.
  harness.Step(5);
  ASSERT_FALSE(ads.shows.empty());
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "powerUp");
  EXPECT_FALSE(screen().Selected);
  EXPECT_EQ(Raised("OnPowerUpSelected"), 1);  // the free card only
  EXPECT_TRUE(card(0).Button->interactable);  // still on offer

  ads.showAnswer = test_support::AdMediationFake::ShowAnswer::WatchedThrough;
  // Read before the tap, to be compared with the last power-up in the save.
  const PowerUpTypes offered = card(1).Type;
  ASSERT_TRUE(harness.ClickButton("PowerUpCard1"));
  harness.Step(5);
  card(0).GivePowerUpReward();  // a second advert paying out takes nothing more
  EXPECT_EQ(Raised("OnPowerUpSelected"), 2);
  ASSERT_EQ(harness.save().CurrentPowerUps.size(), 2u);
  EXPECT_EQ(harness.save().CurrentPowerUps.back(), offered);
  EXPECT_TRUE(screen().BlankButtons[1]->activeSelf());
  // Once one card is taken, the others can no longer be tapped.
  EXPECT_FALSE(card(0).Button->interactable);
}

// However the room is left, the level goes on to the next section once: one run to the next
// stage, one section saved.
class PowerUpRoomExitTest : public PowerUpUITest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(PowerUpRoomExitTest, MovesTheLevelOnExactlyOnce) {
  // The parameter is both the route out of the room and, with underscores, the name of the test.
  const std::string leave = GetParam();
  ResumeInTheRoom();
  // Read after resuming, so that only what leaving the room adds is measured.
  const int sectionsCleared = harness.save().TotalLevel;
  TakeAFreeCard();
  if (leave == "advert card") {
    card(2).GivePowerUpReward();
  } else {
    // Just past the three seconds of the countdown, when the button accepts a tap.
    harness.StepSeconds(3.1);
    ASSERT_TRUE(harness.ClickButton("ContinueButton"));
    // A second Hide while the screen is still fading from the tap; it must not start another run
    // or save another section.
    if (leave == "no thanks twice") screen().Hide();
  }
  harness.StepSeconds(2.5);  // the card's flight, the fade and the pause before the run
  EXPECT_EQ(Raised("OnTransitionStart"), 1);
  EXPECT_EQ(harness.save().CurrentSection, kFirstRoom + 1);
  EXPECT_EQ(harness.save().TotalLevel, sectionsCleared + 1);
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(manager().InPowerUp);
}

INSTANTIATE_TEST_SUITE_P(Leaving, PowerUpRoomExitTest,
                         ::testing::Values("no thanks", "no thanks twice", "advert card"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the spaces have to go.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(PowerUpUITest, AnAdvertPayingOutAfterNoThanksTakesNothing) {
  ResumeInTheRoom();
  TakeAFreeCard();
  harness.StepSeconds(3.1);
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  // The screen has been left but is still fading, so the card can still be reached. The event
  // count stays at 1, from the free card, and the level still moves on once.
  card(0).GivePowerUpReward();  // the screen is fading out
  harness.StepSeconds(2.5);
  EXPECT_EQ(Raised("OnPowerUpSelected"), 1);
  EXPECT_EQ(Raised("OnTransitionStart"), 1);
}

TEST_F(PowerUpUITest, LeavingTheRoomRaisesTheCameraAndHidesTheHealthBar) {
  ResumeInTheRoom();
  CameraController& camera = *manager().CameraController;
  // Time for the camera to reach its height in the room, 1.75, before it is read.
  harness.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera.Offset.y, 1.75f);
  TakeAFreeCard();
  harness.StepSeconds(3.1);
  // Leaves through Hide itself, the call the camera's rise to 3.0 follows.
  screen().Hide();
  harness.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(camera.Offset.y, 3.0f);
  EXPECT_TRUE(manager().PlayerController->HideHealthRoutine);  // the bar fades as it leaves
}

// Both halves of the badge's rocking go when a second advert selection starts: the new rocking
// swings one way only at first, instead of fighting the endless half of the old one.
TEST_F(PowerUpUITest, ASecondAdvertSelectionRocksTheBadgeAfresh) {
  harness.Boot();
  harness.Step();
  screen().Show(SelectionType::Ad);
  harness.StepSeconds(1.2);  // past the first tilt, into the endless rocking
  screen().Show(SelectionType::Ad);
  engine::Transform& badge = screen().AdImage->transform();
  float previous = badge.localEulerAngles().z;
  // The second Show puts the badge upright at once, although the first rocking had left it
  // somewhere in its swing.
  EXPECT_NEAR(previous, 0, 1e-3f);
  for (int frame = 0; frame < 27; ++frame) {
    harness.Step();
    float tilt = badge.localEulerAngles().z;
    // Euler angles can be reported from 0 to 360, so a slight tilt the other way would look huge:
    // 355 becomes -5. Without this a swing back could pass as growth.
    if (tilt > 180) tilt -= 360;
    // During these frames the tilt may only grow. A leftover of the old rocking would pull it back
    // and fail here.
    EXPECT_GE(tilt, previous - 1e-3f) << "frame " << frame;
    previous = tilt;
  }
}

}  // namespace
}  // namespace game
