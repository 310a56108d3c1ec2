/*
 * Tests how the tween system manages running tweens: delays, endless loops, pausing and killing
 * through handles, callbacks, destroyed targets and owners, scaled time and reused slots. The
 * tests start tweens with free functions, step the fixture's engine in 60 Hz frames, then look at
 * the target, the handle or activeCount(). A handle may outlive its tween; it then reads as
 * inactive and its calls do nothing.
 */
#include "platform/tween/tween_system.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using test_support::TweenFixture;

using TweenSystemTest = TweenFixture;

TEST_F(TweenSystemTest, DelayTakesTheStartValueWhenItRunsOut) {
  Transform& t = Object().transform();
  TweenMoveY(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Seconds(0.25);
  EXPECT_EQ(t.position().y, 0.0f);
  t.SetPosition({0, 4, 0});  // moved while the tween waits
  // The first quarter second uses up the delay and the second is half of the tween: 4 + (10 - 4) *
  // 0.5 = 7. A start value taken at creation would give 5.
  Seconds(0.25 + 0.25);
  EXPECT_NEAR(t.position().y, 7.0f, 1e-3f);  // halfway from 4, not from 0
  Seconds(0.25);
  EXPECT_EQ(t.position().y, 10.0f);
}

TEST_F(TweenSystemTest, YoyoLoopsForeverAndNeverCompletes) {
  Transform& t = Object().transform();
  int completions = 0;
  TweenHandle handle =
      TweenLocalMoveY(t, 3.5f, 0.25f).SetLoopsYoyo().OnComplete([&] { ++completions; });
  Seconds(0.25);
  EXPECT_NEAR(t.localPosition().y, 3.5f, 1e-4f);
  Seconds(0.25);
  EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4f);
  // 0.65 s in all is two passes of 0.25 s and 0.15 s of the third, which is 0.6 of it: 1 - 0.4^2 =
  // 0.84.
  Seconds(0.15);
  EXPECT_NEAR(t.localPosition().y, 3.5f * 0.84f, 1e-3f);  // out-quad at 0.6, on the way up again
  Seconds(10);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(handle.IsPlaying());
}

TEST_F(TweenSystemTest, PauseHoldsAndPlayResumes) {
  Transform& t = Object().transform();
  TweenHandle handle = TweenMoveY(t, 1, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  handle.Pause();
  EXPECT_TRUE(handle.IsActive());
  EXPECT_FALSE(handle.IsPlaying());
  // Far more than the remaining half second, so a tween that kept running would have reached 1.
  Seconds(2);
  EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
  handle.Play();
  EXPECT_TRUE(handle.IsPlaying());
  Seconds(0.5);
  EXPECT_EQ(t.position().y, 1.0f);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenSystemTest, KillStopsWithoutCompletingAndLeavesDeadHandlesInert) {
  Transform& t = Object().transform();
  bool completed = false;
  TweenHandle handle =
      TweenMoveY(t, 1, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Seconds(0.5);
  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  // Play must not revive a killed tween, and a second Kill must do nothing.
  handle.Play();
  handle.Pause();
  handle.Kill();
  Seconds(1);
  EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenSystemTest, KillAllStopsEveryTweenWithoutCallbacks) {
  int callbacks = 0;
  for (int i = 0; i < 5; ++i) {
    TweenScale(Object().transform(), 2, 1.0f).OnComplete([&] { ++callbacks; });
    // A null setter is allowed: the tween has nothing to write to but still runs and counts as
    // active, which makes ten tweens in all.
    TweenFloat(0, 1, 1.0f, nullptr).OnComplete([&] { ++callbacks; });
  }
  Seconds(0.5);
  EXPECT_EQ(tweens.activeCount(), 10);
  KillAllTweens();
  EXPECT_EQ(tweens.activeCount(), 0);
  Seconds(1);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenSystemTest, DestroyedTargetEndsTheTweenSilently) {
  GameObject& object = Object();
  bool called = false;
  TweenHandle handle =
      TweenScale(object.transform(), 2, 1.0f).OnUpdate([&] { called = true; }).OnComplete([&] {
        called = true;
      });
  Destroy(object);
  // The handle reads as inactive straight after Destroy, before another tick has run.
  EXPECT_FALSE(handle.IsActive());
  Seconds(2);
  EXPECT_FALSE(called);
}

TEST_F(TweenSystemTest, OwnerEndsAValueTweenWithIt) {
  GameObject& owner = Object("owner");
  int updates = 0;
  // A float tween has no target whose end could stop it, so SetOwner ties it to an object. The
  // setter runs once in each of the three frames and not again after the owner is destroyed.
  TweenHandle handle = TweenFloat(0, 1, 1.0f, [&](float) { ++updates; }).SetOwner(owner);
  Frames(3);
  Destroy(owner);
  Seconds(1);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenSystemTest, IntegerTweenEndsExactlyOnItsEndAndReportsEveryStep) {
  std::vector<int> values;
  TweenInt(0, 1234, 0.35f, [&](int value) { values.push_back(value); });
  Seconds(1);
  // The setter runs once per frame, 0.35 * 60 = 21 times, and stays silent for the rest of the 60
  // frames.
  ASSERT_EQ(values.size(), 21u);  // 0.35 s of 60 Hz frames
  EXPECT_EQ(values.back(), 1234);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(TweenSystemTest, CompletionCallbackCanChainTheNextTween) {
  Transform& t = Object().transform();
  // The callback adds a tween while the system is stepping, so the system has to cope with new
  // tweens arriving during its own update.
  TweenScale(t, 1.15f, 0.15f).OnComplete([&t] { TweenScale(t, 1.0f, 0.1f); });
  Seconds(0.15);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.15f);
  Frames(1);  // the chained tween starts moving in the next frame
  EXPECT_LT(t.localScale().x, 1.15f);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(TweenSystemTest, TweenMayKillItselfOrAllFromItsCallbacks) {
  TweenHandle self;
  // `self` is declared first so that the lambda can capture it, and it is assigned before the
  // first tick calls the setter. Both setters here remove tweens while the system is stepping
  // them.
  self = TweenFloat(0, 1, 1.0f, [&](float) { self.Kill(); });
  TweenFloat(0, 1, 1.0f, [](float) { KillAllTweens(); });
  Frames(2);
  EXPECT_EQ(tweens.activeCount(), 0);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenSystemTest, RunsOnScaledTime) {
  Transform& t = Object().transform();
  TweenMoveY(t, 1, 0.5f);
  // Ticks continue but scaled time stands still, so the tween still has its full 0.5 s ahead when
  // the scale returns to 1.
  engine.time().SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(t.position().y, 0.0f);
  engine.time().SetTimeScale(1);
  Seconds(0.5);
  EXPECT_EQ(t.position().y, 1.0f);
}

TEST_F(TweenSystemTest, ZeroDurationJumpsToTheEndOnTheNextFrame) {
  Transform& t = Object().transform();
  bool completed = false;
  TweenScale(t, 3, 0).OnComplete([&] { completed = true; });
  Frames(1);
  EXPECT_FLOAT_EQ(t.localScale().y, 3.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenSystemTest, StaleHandleDoesNotReachTheTweenInItsReusedSlot) {
  TweenHandle first = TweenFloat(0, 1, 0.1f, nullptr);
  Seconds(0.2);
  // The first tween ended after 0.1 s, which frees its slot for this one. The old handle has to
  // tell the two apart, or the Kill and Pause below would hit the second tween.
  TweenHandle second = TweenFloat(0, 1, 1.0f, nullptr);
  first.Kill();
  first.Pause();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsPlaying());
}

}  // namespace
}  // namespace engine
