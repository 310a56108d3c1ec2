// A new player's way through the first power-up room, fought to and resumed in.
#include "progression/power_up_room_fixture.h"

#include "combat/player_controller.h"

namespace game {
namespace {

// The sections before the room are won with DefeatSection from the fixture, and StartNextFight
// covers each run between stages.
class PowerUpRoomFlowTest : public PowerUpRoomFixture {
 protected:
  // Waits for the run to the next stage to end and starts its fight with a stroke.
  bool StartNextFight() {
    // Control coming back to the fighter marks the end of the run, so a stroke before that would
    // be too early. Failure is returned rather than asserted here, because a fatal assertion in a
    // helper leaves only the helper; the caller's ASSERT_TRUE ends the test.
    if (!harness.StepUntil([&] { return manager().PlayerController->enabled(); }, 20.0)) {
      return false;
    }
    harness.Press({200, 300});
    harness.Step();
    // The finger goes from x 200 to 300 in ten moves of 10, one frame each, so the game sees a
    // drawn line and not a jump.
    for (int step = 1; step <= 10; ++step) {
      harness.Move({200.0f + 10.0f * static_cast<float>(step), 300});
      harness.Step();
    }
    harness.Release();
    return harness.StepUntil([&] { return manager().LevelStarted; }, 2.0);
  }
  int SectionStarts(int section) {
    int count = 0;
    const auto events = trace.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      // Names and records are read at the same index, so the two lists must run parallel. The name
      // is tested first, so the section is looked up only on section starts.
      if (events[i] == "OnSectionStart" && trace.lines()[i]["section"] == section) ++count;
    }
    return count;
  }
};

TEST_F(PowerUpRoomFlowTest, ANewPlayerFightsThreeSectionsTakesACardAndFightsOn) {
  harness.Boot();
  harness.Step();
  harness.Tap({270, 330});  // into play
  ASSERT_TRUE(harness.StepUntil([&] { return manager().LevelStarted; }, 2.0));
  for (int section = 0; section < kFirstRoom; ++section) {
    // Section 0 was already started by the tap into play.
    if (section > 0) {
      ASSERT_TRUE(StartNextFight()) << "section " << section;
    }
    ASSERT_TRUE(DefeatSection()) << "section " << section;
  }

  ASSERT_TRUE(harness.StepUntil([&] { return Raised("OnEnterUpgrade") == 1; }, 20.0));
  EXPECT_TRUE(manager().InPowerUp);
  EXPECT_TRUE(screen().TutorialPanel->activeSelf()) << "the first room greets with the hint";
  TakeAFreeCard(0);
  EXPECT_FALSE(screen().TutorialPanel->activeSelf());
  harness.StepSeconds(3.1);
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));  // NO THANKS

  ASSERT_TRUE(StartNextFight());
  EXPECT_EQ(SectionStarts(kFirstRoom + 1), 1);
  EXPECT_EQ(harness.save().CurrentSection, kFirstRoom + 1);
  EXPECT_EQ(harness.save().CurrentPowerUps.size(), 1u);
  const auto events = trace.events();
  const auto entered = std::find(events.begin(), events.end(), "OnEnterUpgrade");
  // Each search begins where the last one stopped, which proves the order room, card, section
  // start. An event that is missing gives end(), and the later searches then fail too.
  const auto taken = std::find(entered, events.end(), "OnPowerUpSelected");
  EXPECT_NE(taken, events.end());
  EXPECT_NE(std::find(taken, events.end(), "OnSectionStart"), events.end());
}

TEST_F(PowerUpRoomFlowTest, ARelaunchResumesInTheRoomAndCanLeaveIt) {
  ResumeInTheRoom();
  EXPECT_TRUE(manager().InPowerUp);
  EXPECT_FALSE(manager().PlayerController->enabled());
  TakeAFreeCard();
  harness.StepSeconds(3.1);
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  ASSERT_TRUE(StartNextFight());
  EXPECT_EQ(SectionStarts(kFirstRoom + 1), 1);
  // The 4 is kFirstRoom + 1 written out, so moving the first room means changing this text as
  // well.
  EXPECT_NE(harness.SavedFileText().find("\"CurrentSection\":4"), std::string::npos);
}

// Taps while the fighter leaves a room it was relaunched in do not start the next section early.
TEST_F(PowerUpRoomFlowTest, TapsOnTheWayOutOfARelaunchedRoomWaitForTheNextStage) {
  ResumeInTheRoom();
  TakeAFreeCard();
  harness.StepSeconds(3.1);
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  // The loop has no Step of its own and relies on Tap to advance the frames. The limit of 60 is on
  // the engine's clock since boot, not on the time spent here.
  while (!manager().PlayerController->enabled() && harness.engine().time().time() < 60) {
    harness.Tap({270, 330});
  }
  EXPECT_EQ(SectionStarts(kFirstRoom + 1), 0);
  ASSERT_TRUE(StartNextFight());
  EXPECT_EQ(SectionStarts(kFirstRoom + 1), 1);
}

}  // namespace
}  // namespace game
