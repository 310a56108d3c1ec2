/*
 * Drives the windowed main loop with a fake window whose clock the tests move by hand, and checks
 * how wall time becomes game time. In the foreground a frame lasts as long as the clock says, up
 * to one second, and is presented; in the background the loop waits on the window and the game
 * pauses. Pausing also mutes audio and tells subscribers, in that order and only on a change.
 */
#include "platform/engine/windowed_loop.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"
#include "support/fakes/fake_window.h"
#include "support/fakes/recording_audio_device.h"

namespace engine {
namespace {

struct StepCounter : Component {
  int* steps = nullptr;
  void FixedUpdate() override { ++*steps; }
};

class WindowedLoopTest : public ::testing::Test {
 protected:
  WindowedLoopTest() {
    engine.AddSystem<AudioSystem>(speakers);
    CreateGameObject("counter").AddComponent<StepCounter>().steps = &fixedSteps;
    pauses = engine.applicationPause.Subscribe([this](bool paused) { told.push_back(paused); });
  }

  // One frame that the wall clock says lasted `seconds`.
  void Frame(double seconds) {
    window.now += seconds;
    // This ASSERT returns from the helper only; the calling test carries on after a failure.
    ASSERT_TRUE(loop.RunOnce());
  }

  // Members are destroyed in reverse order, so the subscription goes before the engine, and the
  // engine before the speakers its audio system was given.
  test_support::RecordingAudioDevice speakers;
  Engine engine;
  test_support::FakeWindow window;
  WindowedLoop loop{engine, window, window.Clock()};
  int fixedSteps = 0;
  std::vector<bool> told;
  Subscription pauses;
};

TEST_F(WindowedLoopTest, FramesLastWhatTheWallClockSaysAndAreShown) {
  Frame(0.25);
  EXPECT_DOUBLE_EQ(engine.time().timeSeconds(), 0.25);
  // Fixed steps are 0.02 seconds long, as 50 to the second below shows: 0.25 / 0.02 = 12.5, and
  // only the 12 whole steps run.
  EXPECT_EQ(fixedSteps, 12);
  EXPECT_EQ(window.presented, 1);
}

TEST_F(WindowedLoopTest, ALateFrameCatchesUpAtMostOneSecondOfSteps) {
  // Five seconds are cut to one, which is 50 steps; the remaining four are never made up.
  Frame(5.0);
  EXPECT_DOUBLE_EQ(engine.time().timeSeconds(), 1.0);
  EXPECT_EQ(fixedSteps, 50);
  // The stall is forgotten: the next frame owes only its own time.
  Frame(0.02);
  EXPECT_EQ(fixedSteps, 51);
}

TEST_F(WindowedLoopTest, TheBackgroundStopsFramesMutesAndWaitsOnTheWindow) {
  Frame(0.1);
  const std::int64_t frames = engine.time().frameCount();
  const int steps = fixedSteps;
  window.foreground = false;
  // RunOnce returns false when it waited instead of running a frame, so the counts taken before
  // must not move.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(loop.RunOnce());
  EXPECT_EQ(engine.time().frameCount(), frames);
  EXPECT_EQ(fixedSteps, steps);
  EXPECT_EQ(window.presented, 1);
  EXPECT_EQ(window.waits, 3);
  EXPECT_TRUE(engine.applicationPaused());
  EXPECT_TRUE(speakers.paused());
  EXPECT_EQ(told, std::vector<bool>{true});  // once, not on every wait
}

TEST_F(WindowedLoopTest, AReturnResumesWhereTheGameStoodWithoutTheTimeAway) {
  Frame(0.5);
  const double before = engine.time().timeSeconds();
  const int steps = fixedSteps;
  window.foreground = false;
  EXPECT_FALSE(loop.RunOnce());  // ten minutes pass on the wait
  window.foreground = true;
  // The first frame back runs but adds no time, so neither the clock nor the step count moves.
  EXPECT_TRUE(loop.RunOnce());
  EXPECT_DOUBLE_EQ(engine.time().timeSeconds(), before);
  EXPECT_EQ(fixedSteps, steps);
  EXPECT_FALSE(engine.applicationPaused());
  EXPECT_FALSE(speakers.paused());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  Frame(1.0 / 60.0);
  EXPECT_NEAR(engine.time().timeSeconds(), before + 1.0 / 60.0, 1e-9);
}

TEST(EngineApplicationPause, TellsSystemsBeforeSubscribersAndOnlyOnChange) {
  Engine engine;
  test_support::RecordingAudioDevice speakers;
  engine.AddSystem<AudioSystem>(speakers);
  // Samples the speakers inside the callback: true on pausing means the audio system was already
  // muted when subscribers were told.
  std::vector<bool> mutedWhenTold;
  Subscription subscription =
      engine.applicationPause.Subscribe([&](bool) { mutedWhenTold.push_back(speakers.paused()); });
  engine.SetApplicationPaused(true);
  // Repeats the current state, so it must add no entry to the list.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(mutedWhenTold, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
