#include "combat/time_warp.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class TimeWarpTest : public ::testing::Test {
 protected:
  float Scale() { return engine_.time().timeScale(); }
  void SetScale(float scale) { engine_.time().SetTimeScale(scale); }
  // Plays `count` frames; the real time of those that ran near still is added up.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine_.Tick(kFrame);
      if (engine_.time().deltaSeconds() < 0.1 * kFrame) frozenSeconds_ += kFrame;
    }
  }
  // Plays frames until the warp lets go of the scale, at most `limit`.
  void FramesUntilOver(int limit = 600) {
    for (int i = 0; i < limit && TimeWarp::Instance().Warping(); ++i) Frames(1);
  }

  engine::Engine engine_;
  double frozenSeconds_ = 0;
};

struct StopCase {
  bool killed;
  double seconds;
};

class HitStopLengthTest : public TimeWarpTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(HitStopLengthTest, AScoringHitHoldsTheActionForItsRealLengthThenRestoresFullSpeed) {
  Frames(1);
  TimeWarp::HitStop(GetParam().killed);
  EXPECT_EQ(Scale(), TimeWarp::kFreezeScale);
  FramesUntilOver();
  EXPECT_EQ(Scale(), 1.0f);
  // Whole frames: the stop ends with the first frame that reaches its length.
  EXPECT_GE(frozenSeconds_, GetParam().seconds - 1e-6);
  EXPECT_LT(frozenSeconds_, GetParam().seconds + kFrame);
}

INSTANTIATE_TEST_SUITE_P(HitAndKill, HitStopLengthTest,
                         ::testing::Values(StopCase{false, 0.05}, StopCase{true, 0.12}));

TEST_F(TimeWarpTest, OverlappingHitsExtendTheStopRatherThanStackIt) {
  Frames(1);
  TimeWarp::HitStop(false);
  Frames(2);
  TimeWarp::HitStop(false);  // 2 frames in: the stop now ends 0.05 s from here
  FramesUntilOver();
  EXPECT_NEAR(frozenSeconds_, 2 * kFrame + 0.05, kFrame / 2);
  // A plain hit inside a kill's stop does not shorten it.
  frozenSeconds_ = 0;
  TimeWarp::HitStop(true);
  Frames(1);
  TimeWarp::HitStop(false);
  FramesUntilOver();
  EXPECT_NEAR(frozenSeconds_, 0.12, kFrame);
}

TEST_F(TimeWarpTest, AStopRestoresOnlyTheScaleItSet) {
  Frames(1);
  TimeWarp::HitStop(true);
  Frames(2);
  SetScale(0.5f);  // something else took the clock meanwhile
  Frames(30);
  EXPECT_FALSE(TimeWarp::Instance().Warping());
  EXPECT_EQ(Scale(), 0.5f);
}

TEST_F(TimeWarpTest, AHitWhilePausedNeverUnpausesTheGame) {
  Frames(1);
  SetScale(0);  // the settings panel is open
  TimeWarp::HitStop(true);
  Frames(30);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(TimeWarp::Instance().Warping());
}

struct PauseCase {
  const char* name;
  float handedBack;  // the scale the pause leaves behind as it closes; < 0: it stays open
  float after;       // the scale once the stop is over
};

class PauseDuringStopTest : public TimeWarpTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseDuringStopTest, APauseOverAStopWins) {
  const PauseCase& c = GetParam();
  Frames(1);
  TimeWarp::HitStop(false);
  Frames(1);
  SetScale(0);
  Frames(30);  // the stop's length runs out behind the pause
  EXPECT_EQ(Scale(), 0.0f) << "a stop never un-pauses the game";
  if (c.handedBack >= 0) SetScale(c.handedBack);
  Frames(3);
  EXPECT_EQ(Scale(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, PauseDuringStopTest,
    ::testing::Values(
        // The settings panel closes to full speed.
        PauseCase{"ClosedToFullSpeed", 1.0f, 1.0f},
        // An advert gives back the scale it found: the stop, over by now, restores full speed.
        PauseCase{"HandedBackTheStop", TimeWarp::kFreezeScale, 1.0f},
        PauseCase{"StillOpen", -1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeWarpTest, SlowMotionHoldsItsScaleThenEasesBackWhileAFreezeStillWins) {
  Frames(1);
  TimeWarp::HitStop(true);
  TimeWarp::Instance().SlowDown(0.25f, 0.4f, 0.4f);
  EXPECT_EQ(Scale(), TimeWarp::kFreezeScale);  // the killing blow's stop comes first
  Frames(12);                                  // 0.2 s: the stop is over, the hold is not
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  Frames(18);  // 0.5 s: easing back
  EXPECT_GT(Scale(), 0.25f);
  EXPECT_LT(Scale(), 1.0f);
  float previous = Scale();
  while (TimeWarp::Instance().Warping()) {
    Frames(1);
    EXPECT_GE(Scale(), previous);
    previous = Scale();
  }
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_NEAR(engine_.time().unscaledTimeSeconds(), kFrame + 0.8, kFrame);
}

}  // namespace
}  // namespace game
