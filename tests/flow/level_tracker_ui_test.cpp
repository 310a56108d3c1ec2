/*
 * Checks the strip of section markers that shows progress through a chapter. Tests put a chapter
 * and section into the manager, raise the events the level flow would raise, let time pass, and
 * read the markers' colours, sizes and visibility. The strip reads the manager when an event
 * arrives, so the section must be set before the event is raised.
 */
#include "flow/level_tracker_ui.h"

#include <gmock/gmock.h>

#include "platform/ui/rect_transform.h"
#include "ui/interface_fixture.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

using test_support::InterfaceFixture;

class LevelTrackerUITest : public InterfaceFixture {
 protected:
  // Binds to the tracker inside the top panel, so that panel must already exist when the fixture's
  // base has been constructed.
  LevelTrackerUITest() : tracker(*UIPanelTop::Instance()->LevelTrackerUI) {}

  // Markers are the children of the strip in section order, so a section's number is also its
  // child index.
  engine::GameObject& Marker(int section) {
    return tracker.ProgressParent->child(section).gameObject();
  }
  engine::Color MarkerColor(int section) {
    return Marker(section).GetComponent<engine::Image>()->color;
  }
  glm::vec2 MarkerSize(int section) {
    return Marker(section).GetComponent<engine::RectTransform>()->size();
  }
  bool IconShown(int section) {
    return Marker(section).transform().child(0).gameObject().activeSelf();
  }
  // Sets the chapter up as the level flow does, at `section`.
  void SetUpAt(const LevelData& chapter, int section) {
    manager->CurrentLevel = chapter;
    manager->CurrentSection = section;
    manager->OnLevelSetup.Raise(chapter);
  }

  LevelTrackerUI& tracker;
};

// Allows 0.02 on each channel, because a frame seldom lands exactly on the end of a colour change.
MATCHER_P(NearColor, expected, "") {
  return glm::all(glm::lessThan(glm::abs(arg - expected), glm::vec4(0.02f)));
}

TEST_F(LevelTrackerUITest, TheStripHoldsAMarkerForEverySectionOfTheLongestChapter) {
  EXPECT_EQ(tracker.ProgressParent->childCount(), 9);
  EXPECT_EQ(UIPanelLose::Instance()->LevelTrackerUI->ProgressParent->childCount(), 9);
}

TEST_F(LevelTrackerUITest, ShowsOneMarkerPerSectionWithPowerUpRoomsNarrowAndMarked) {
  SetUpAt(content.Tables.LevelDb.Data[0], 0);
  // This chapter has six sections, the third a power-up room. The strip has nine markers, so the
  // last three must be hidden.
  for (int section = 0; section < 9; ++section) {
    EXPECT_EQ(Marker(section).activeSelf(), section < 6) << section;
    EXPECT_EQ(IconShown(section), section == 2) << section;
  }
  EXPECT_EQ(MarkerSize(2), LevelTrackerUI::kPowerUpMarkerSize);
  EXPECT_GT(MarkerSize(1).x, LevelTrackerUI::kPowerUpMarkerSize.x);
  EXPECT_EQ(MarkerSize(1).y, LevelTrackerUI::kPowerUpMarkerSize.y);
}

TEST_F(LevelTrackerUITest, NamesTheSavedChapterCountedFromOne) {
  // The saved index differs from the chapter handed to setup, which shows that the label follows
  // the save: index 2 reads as chapter 3.
  SaveMgr::SaveData->CurrentLevel = 2;
  SetUpAt(content.Tables.LevelDb.Data[1], 0);
  EXPECT_EQ(tracker.CurrentLevelText->text, "CHAPTER 3");
}

TEST_F(LevelTrackerUITest, ResumingFillsTheClearedSectionsAndFlashesTheCurrentOne) {
  SetUpAt(content.Tables.LevelDb.Data[1], 2);
  // Section 3 has not been reached, so its marker supplies the resting colour that the flash must
  // return to.
  const engine::Color untouched = MarkerColor(3);
  EXPECT_EQ(MarkerColor(0), tracker.CompletedColor);
  EXPECT_EQ(MarkerColor(1), tracker.CompletedColor);
  EXPECT_TRUE(tracker.Flashing.IsActive());

  Seconds(0.35);  // half a flash: all the way to the flashing colour
  EXPECT_THAT(MarkerColor(2), NearColor(tracker.CurrentColor));
  Seconds(0.35);  // and back
  EXPECT_THAT(MarkerColor(2), NearColor(untouched));
  EXPECT_EQ(MarkerColor(3), untouched);
}

TEST_F(LevelTrackerUITest, ADuelHidesTheTracker) {
  GameManager::PvpMode = true;
  SetUpAt(content.Tables.LevelDb.Data[0], 0);
  EXPECT_FALSE(tracker.gameObject().activeSelf());
}

TEST_F(LevelTrackerUITest, ALossFlashesEverySectionReachedInTheFailureColour) {
  manager->CurrentLevel = content.Tables.LevelDb.Data[1];
  manager->CurrentSection = 3;
  const engine::Color untouched = MarkerColor(4);
  // Called without raising a level setup first, so it has to work from the manager's chapter and
  // section alone.
  tracker.FailedSetup();
  EXPECT_FALSE(tracker.Flashing.IsActive());
  Seconds(0.35);
  // Runs up to and including section 3, the one where the fighter fell.
  for (int section = 0; section <= 3; ++section) {
    EXPECT_THAT(MarkerColor(section), NearColor(tracker.FailedColor)) << section;
  }
  EXPECT_EQ(MarkerColor(4), untouched);
}

TEST_F(LevelTrackerUITest, FadesOutOnceASectionIsUnderWayAndBackOnTheRunToTheNext) {
  SetUpAt(content.Tables.LevelDb.Data[0], 0);
  manager->OnSectionStart.Raise();
  // Still fully shown at 1.4 s and gone by 2.1 s, so the fade lies between the two checks.
  Seconds(1.4);
  EXPECT_EQ(tracker.CanvasGroup->alpha, 1);
  Seconds(0.7);
  EXPECT_EQ(tracker.CanvasGroup->alpha, 0);

  manager->CurrentSection = 1;  // the flow advances before it raises the transition
  manager->OnTransitionStart.Raise();
  EXPECT_TRUE(tracker.Animating);
  Seconds(0.3);
  // Halfway through the 0.6 s in which the strip returns, the cleared marker is filled and the
  // strip is enlarged to 1.5. By 2.1 s it is back at its normal size.
  EXPECT_EQ(MarkerColor(0), tracker.CompletedColor);
  EXPECT_FLOAT_EQ(tracker.transform().localScale().x, 1.5f);
  Seconds(0.3);
  EXPECT_EQ(tracker.CanvasGroup->alpha, 1);
  Seconds(1.5);
  EXPECT_FALSE(tracker.Animating);
  EXPECT_FLOAT_EQ(tracker.transform().localScale().x, 1);
}

TEST_F(LevelTrackerUITest, StaysWhileTheSectionCompleteAnimationRuns) {
  SetUpAt(content.Tables.LevelDb.Data[0], 1);
  manager->OnTransitionStart.Raise();
  manager->OnSectionStart.Raise();  // a section started within the animation
  // Longer than the 2.1 s after which a normal section start has hidden the strip, so full alpha
  // means that the fade did not happen.
  Seconds(2.2);
  EXPECT_EQ(tracker.CanvasGroup->alpha, 1);
}

}  // namespace
}  // namespace game
