// Reduced motion stills the chapter tracker and the hit counter in a real run, and they still
// tell what they told: the current section and a loss are marked by a steady colour, a cleared
// section fills in, the combo shows its count.
#include <algorithm>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "flow/level_tracker_ui.h"
#include "platform/engine/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

// Children of ProgressParent are taken to stand in section order, each with an Image, since the
// section number is used directly as the child index.
engine::Image& MarkerOf(const LevelTrackerUI& tracker, int section) {
  return *tracker.ProgressParent->child(section).gameObject().GetComponent<engine::Image>();
}

// The colours a marker took over the frames watched, told apart to a hundredth.
using Shade = std::tuple<int, int, int, int>;
// Rounding keeps float noise from counting as a new colour: 0.496 and 0.504 both become 50, while
// 0.506 becomes 51. Adding a half before the cast rounds correctly only for channels that are not
// negative.
Shade ShadeOf(const engine::Color& colour) {
  const auto hundredths = [](float value) { return static_cast<int>(value * 100 + 0.5f); };
  return {hundredths(colour.r), hundredths(colour.g), hundredths(colour.b), hundredths(colour.a)};
}

// Each test runs once with normal motion and once reduced. The normal run shows that the animation
// really happens within the frames watched, without which the stillness checked in the reduced run
// would prove nothing.
class ReducedMotionHud : public ::testing::TestWithParam<bool> {
 protected:
  // In play against the first swordsman, with reduced motion as the test's parameter.
  void EnterPlay() {
    // The record has to be on disk before Boot for the game to start from it.
    harness.WriteSaveFile(test_support::kFirstSwordsmanRecord);
    harness.Boot();
    harness.Step(3);
    SaveMgr::SetFeel({.ReducedMotion = GetParam()});
    harness.engine().scenes().Load("GameScene");  // set up afresh under the choice
    harness.Step(3);
    harness.Tap(test_support::kPlayArea);
    harness.Step(2);
    ASSERT_TRUE(harness.StepUntil([&] { return manager().LevelStarted; }, 1.0));
  }
  GameManager& manager() { return GameManager::Instance(); }
  EnemyController* AnEnemy() {
    return harness.engine().activeScene().FindObjectOfType<EnemyController>();
  }

  test_support::GameHarness harness;
};

TEST_P(ReducedMotionHud, TheTrackerMarksTheNextSectionSteadilyAndStaysPutWhenOneIsCleared) {
  const bool reduced = GetParam();
  EnterPlay();
  EnemyController* enemy = AnEnemy();
  ASSERT_NE(enemy, nullptr);
  // Read before the blow, because the kill moves CurrentSection on by one.
  const int cleared = manager().CurrentSection;
  enemy->TakeDamage(enemy->CurrentHealth);
  const LevelTrackerUI& tracker = *UIPanelTop::Instance()->LevelTrackerUI;
  ASSERT_TRUE(harness.StepUntil([&] { return tracker.Animating; }, 5.0));  // the run on began
  ASSERT_EQ(manager().CurrentSection, cleared + 1);
  const engine::Image& current = MarkerOf(tracker, cleared + 1);
  // Both maxima start at the resting scale of 1, so they record growth only; a marker that shrank
  // would go unnoticed.
  float largestStrip = 1;
  float largestClearedMarker = 1;
  std::set<Shade> currentShades;
  // At sixty frames a second this is 2.5 seconds.
  for (int frame = 0; frame < 150; ++frame) {  // the whole section-complete animation
    harness.Step();
    largestStrip = std::max(largestStrip, tracker.transform().localScale().x);
    largestClearedMarker =
        std::max(largestClearedMarker, MarkerOf(tracker, cleared).transform().localScale().x);
    // Sampled in each frame, so a blink shows up as many shades and a steady marker as exactly
    // one.
    currentShades.insert(ShadeOf(current.color));
  }
  EXPECT_EQ(MarkerOf(tracker, cleared).color, tracker.CompletedColor);
  if (reduced) {
    EXPECT_EQ(largestStrip, 1.0f);
    EXPECT_EQ(largestClearedMarker, 1.0f);
    // Comparing whole sets demands the current colour in each watched frame; a single frame of
    // another shade would add a second element and fail.
    EXPECT_EQ(currentShades, std::set<Shade>{ShadeOf(tracker.CurrentColor)});
  } else {
    EXPECT_GT(largestStrip, 1.4f);
    EXPECT_GT(largestClearedMarker, 1.2f);
    // A marker that merely flipped between two colours would give two shades, so this asks for a
    // gradual fade.
    EXPECT_GT(currentShades.size(), 10u);  // blinking
  }
}

TEST_P(ReducedMotionHud, TheHitCounterShowsTheComboWithoutPoppingIn) {
  const bool reduced = GetParam();
  EnterPlay();
  const engine::Text& counter = *UIPanelGame::Instance()->HitComboText;
  ASSERT_TRUE(test_support::SwingUntil(harness, [&] { return manager().HitCombo >= 2; }));
  // Starts from the scale in the very frame the combo reached two, so a pop that begins small is
  // caught even if it grows back at once.
  float smallest = counter.transform().localScale().x;
  for (int frame = 0; frame < 10; ++frame) {
    harness.Step();
    smallest = std::min(smallest, counter.transform().localScale().x);
  }
  // Searching backwards from position 0 can match only at the start, which makes this a test for
  // the prefix. The count after the x is left open.
  EXPECT_EQ(counter.text.rfind("HIT\nx", 0), 0u) << counter.text;
  if (reduced) {
    EXPECT_EQ(smallest, 1.0f);
  } else {
    EXPECT_LT(smallest, 0.9f);
  }
}

// The shades of the reached markers go into one set, so in the reduced run they must agree with
// each other as well as hold still over the 60 frames.
TEST_P(ReducedMotionHud, TheLoseScreenMarksTheSectionsReachedSteadilyInTheFailureColour) {
  const bool reduced = GetParam();
  EnterPlay();
  PlayerController& fighter = *manager().PlayerController;
  fighter.TakeDamage(fighter.CurrentHealth);
  UIPanelLose& lose = *UIPanelLose::Instance();
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelLose::IsOpen(); }, 6.0));

  const LevelTrackerUI& tracker = *lose.LevelTrackerUI;
  std::set<Shade> reachedShades;
  for (int frame = 0; frame < 60; ++frame) {
    harness.Step();
    // The bound is inclusive because the section the fighter fell in counts as reached; losing in
    // section 1 checks markers 0 and 1.
    for (int section = 0; section <= manager().CurrentSection; ++section) {
      reachedShades.insert(ShadeOf(MarkerOf(tracker, section).color));
    }
  }
  if (reduced) {
    EXPECT_EQ(reachedShades, std::set<Shade>{ShadeOf(tracker.FailedColor)});
  } else {
    EXPECT_GT(reachedShades.size(), 10u);
  }
}

// Bool() supplies false and true, so the three tests become six.
INSTANTIATE_TEST_SUITE_P(ReducedMotion, ReducedMotionHud, ::testing::Bool());

}  // namespace
}  // namespace game
