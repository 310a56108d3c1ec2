// The desktop build's house advert, shown over the game in the window.
#include "platform/sdk/house_advert_presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "support/game_harness.h"
#include "support/picture_test.h"

namespace game {
namespace {

using engine::AdvertEnding;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kCountdownSeconds = 3.0;

// Searches the persistent scene, so the button is found whichever game scene is loaded. Null means
// that no advert is on screen.
engine::Button* CloseButton(test_support::GameHarness& harness) {
  for (engine::Button* button :
       harness.engine().persistentScene().FindObjectsOfType<engine::Button>()) {
    if (button->gameObject().name() == "AdvertCloseButton") return button;
  }
  return nullptr;
}

// Presses the advert's close button as a player would; false when no advert is showing.
bool PressClose(test_support::GameHarness& harness) {
  engine::Button* button = CloseButton(harness);
  if (!button) return false;
  // Taps the middle of the button's on-screen rectangle, so the press travels through input and
  // hit testing instead of calling the handler directly. The step afterwards lets the game act on
  // it.
  const engine::UiRect bounds =
      button->gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
  harness.Tap({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
  harness.Step();
  return true;
}

// Every test starts with the advert already on screen and its countdown running. The presenter's
// callback writes to endings_ through this, so the fixture must outlive any close.
class HouseAdvertTest : public ::testing::Test {
 protected:
  HouseAdvertTest() {
    harness_.Boot();
    harness_.Step(3);
    presenter_.Present({"unit", "", kCountdownSeconds},
                       [this](AdvertEnding ending) { endings_.push_back(ending); });
    harness_.Step();
  }

  test_support::GameHarness harness_;
  engine::HouseAdvertPresenter presenter_;
  std::vector<AdvertEnding> endings_;
};

TEST_F(HouseAdvertTest, ClosingBeforeTheCountdownEndsEarnsNothing) {
  // Stops at 1.5 of the 3 seconds, where closing still counts as early.
  harness_.StepSeconds(kCountdownSeconds / 2);
  EXPECT_THAT(endings_, IsEmpty());
  ASSERT_TRUE(PressClose(harness_));
  EXPECT_THAT(endings_, ElementsAre(AdvertEnding::ClosedEarly));
  EXPECT_EQ(CloseButton(harness_), nullptr) << "the advert has left the screen";
}

TEST_F(HouseAdvertTest, TheGameStandsStillWhileTheAdvertShows) {
  // Game time is sampled with the advert already up, so any advance in the next second would break
  // the equality.
  const double shownAt = harness_.engine().time().timeSeconds();
  harness_.StepSeconds(1);
  EXPECT_EQ(harness_.engine().time().timeSeconds(), shownAt);
  ASSERT_TRUE(PressClose(harness_));
  harness_.StepSeconds(1);
  // One second is stepped after closing; asking for only 0.9 leaves room for the frames spent on
  // closing and rounding.
  EXPECT_GT(harness_.engine().time().timeSeconds(), shownAt + 0.9);
}

TEST_F(HouseAdvertTest, ClosingAfterTheCountdownEarnsTheReward) {
  // The extra 0.1 second carries the countdown clearly past its end, so rounding of frame times
  // cannot decide the result.
  harness_.StepSeconds(kCountdownSeconds + 0.1);
  EXPECT_THAT(endings_, IsEmpty()) << "the advert stays until it is closed";
  ASSERT_TRUE(PressClose(harness_));
  EXPECT_THAT(endings_, ElementsAre(AdvertEnding::WatchedThrough));
}

TEST_F(HouseAdvertTest, ASceneLoadBehindTheAdvertLeavesItShowing) {
  harness_.engine().scenes().LoadAsync("GameScene");
  // Loading takes a varying number of frames, so the test steps until it ends before it waits out
  // a full countdown.
  ASSERT_TRUE(harness_.StepUntil([&] { return !harness_.engine().scenes().loading(); }));
  harness_.StepSeconds(kCountdownSeconds);
  ASSERT_TRUE(PressClose(harness_));
  EXPECT_THAT(endings_, ElementsAre(AdvertEnding::WatchedThrough));
}

// Pictures of the advert for looking at: set RIPOSTE_GAME_SHOTS to a folder.
class HouseAdvertScreenshots : public test_support::PictureTest {};

TEST_F(HouseAdvertScreenshots, CountdownAndReady) {
  OpenRenderer("RIPOSTE_GAME_SHOTS");
  // A skip or fatal failure inside OpenRenderer returns only from that function, so the test has
  // to stop here itself before using the renderer.
  if (IsSkipped() || HasFatalFailure()) return;
  test_support::GameHarness harness(renderer_.get());
  harness.Boot();
  harness.StepSeconds(1);
  engine::HouseAdvertPresenter presenter;
  presenter.Present({"unit", "", kCountdownSeconds}, [](AdvertEnding) {});
  harness.StepSeconds(1);
  Shoot("house_advert_countdown");
  // One second has already run, so this brings the total to 4, past the 3-second countdown.
  harness.StepSeconds(kCountdownSeconds);
  Shoot("house_advert_ready");
}

}  // namespace
}  // namespace game
