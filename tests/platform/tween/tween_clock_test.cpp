/*
 * Drives TweenClock by hand, without an engine or objects, and checks the step that Advance
 * returns: whether it is playing, has started or completed, and its eased progress. The clock adds
 * up the time it is given, so each result depends on the calls before it.
 */
#include "platform/tween/tween_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(TweenClock, FrameStepsSummingToTheDurationComplete) {
  for (const float duration : {0.1f, 0.25f, 0.35f, 1.0f}) {
    TweenClock clock({duration, 0, Ease::Linear});
    // For 0.35 s this is 21 frames. Their float sum may miss the duration by a rounding error, yet
    // the clock must complete on frame 21, neither earlier nor one frame late.
    const int frames = static_cast<int>(std::lround(duration / kFrame));
    TweenStep step;
    for (int i = 0; i < frames - 1; ++i) {
      step = clock.Advance(kFrame);
      ASSERT_FALSE(step.completed) << duration << " frame " << i;
    }
    step = clock.Advance(kFrame);
    EXPECT_TRUE(step.completed) << duration;
    EXPECT_EQ(step.progress, 1.0f);
  }
}

TEST(TweenClock, DelayHoldsTheStartUntilItRunsOut) {
  TweenClock clock({0.5f, 0.35f, Ease::Linear});
  EXPECT_FALSE(clock.Advance(0.2f).playing);
  // The total is now 0.45, which is 0.1 past the delay. That surplus counts towards the tween, so
  // progress is 0.1 / 0.5 = 0.2 and not 0.
  const TweenStep start = clock.Advance(0.25f);
  EXPECT_TRUE(start.started);
  EXPECT_NEAR(start.progress, 0.1f / 0.5f, 1e-5f);
  const TweenStep next = clock.Advance(0.1f);
  EXPECT_FALSE(next.started);
  EXPECT_NEAR(next.progress, 0.4f, 1e-5f);
}

TEST(TweenClock, ZeroDurationEndsOnTheFirstAdvance) {
  TweenClock clock({0, 0});
  const TweenStep step = clock.Advance(0);
  EXPECT_TRUE(step.started);
  EXPECT_TRUE(step.completed);
  EXPECT_EQ(step.progress, 1.0f);
}

TEST(TweenClock, EasesByTheTiming) {
  TweenClock clock({1.0f, 0, Ease::OutQuad});
  EXPECT_FLOAT_EQ(clock.Advance(0.5f).progress, 0.75f);
}

TEST(TweenClock, YoyoGoesForthAndBackWithoutEnd) {
  TweenClock clock({1.0f, 0, Ease::Linear, true});
  const std::vector<std::pair<float, float>> expected{
      {0.25f, 0.25f}, {0.75f, 1.0f}, {0.25f, 0.75f}, {0.75f, 0.0f}, {0.5f, 0.5f}};
  // The running totals are 0.25, 1, 1.25, 2 and 2.5. The second pass runs back, so 1.25 gives
  // 0.75, and 2.5 is halfway through the third pass, going forth again.
  for (const auto& [delta, progress] : expected) {
    const TweenStep step = clock.Advance(delta);
    EXPECT_FALSE(step.completed);
    EXPECT_NEAR(step.progress, progress, 1e-5f);
  }
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(clock.Advance(kFrame).completed);
}

TEST(TweenClock, YoyoReplaysTheEaseBackwards) {
  TweenClock clock({1.0f, 0, Ease::OutQuad, true});
  clock.Advance(1.0f);
  // Easing the way back afresh would give 1 - 0.75 = 0.25 instead.
  EXPECT_FLOAT_EQ(clock.Advance(0.5f).progress, 0.75f);  // halfway back on the same curve
}

}  // namespace
}  // namespace engine
