// The desktop window sent to the background in the middle of a fight, and brought back.
#include <gtest/gtest.h>

#include "combat/swing_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/windowed_loop.h"
#include "support/fakes/fake_window.h"

namespace game {
namespace {

using test_support::GameHarness;

// Needs a scene already in play, since the lookup is dereferenced unchecked. The position comes
// back by value, so an earlier result can be compared with a later one.
glm::vec3 FighterAt() {
  return engine::FindWithTag("Player")->transform().position();
}

TEST(BackgroundPause, AFightStandsStillAndSilentWhileAwayAndGoesOnFromWhereItStood) {
  GameHarness harness;
  test_support::EnterPlay(harness);
  test_support::FakeWindow window;
  engine::WindowedLoop loop(harness.engine(), window, window.Clock());
  for (int frame = 0; frame < 120; ++frame) {
    // Time moves before the loop runs, so each pass finds one frame's worth elapsed.
    window.now += GameHarness::kFrameSeconds;
    loop.RunOnce();
  }
  const glm::vec3 fighter = FighterAt();
  const double gameTime = harness.engine().time().timeSeconds();
  const std::int64_t frames = harness.engine().time().frameCount();

  window.foreground = false;
  // False means the pass ran no game frame, which the unchanged frame count below confirms.
  for (int wait = 0; wait < 5; ++wait) EXPECT_FALSE(loop.RunOnce());  // an hour away
  EXPECT_TRUE(harness.audio().paused());
  EXPECT_EQ(harness.engine().time().frameCount(), frames);
  EXPECT_EQ(FighterAt(), fighter);

  window.foreground = true;
  EXPECT_TRUE(loop.RunOnce());
  EXPECT_FALSE(harness.audio().paused());
  // The first pass back does run, yet adds no game time: the time away is dropped, not caught up.
  EXPECT_DOUBLE_EQ(harness.engine().time().timeSeconds(), gameTime);
  window.now += GameHarness::kFrameSeconds;
  loop.RunOnce();
  // One frame later the clock has gained just one frame, so normal pacing has resumed.
  EXPECT_NEAR(harness.engine().time().timeSeconds(), gameTime + GameHarness::kFrameSeconds, 1e-9);
}

}  // namespace
}  // namespace game
