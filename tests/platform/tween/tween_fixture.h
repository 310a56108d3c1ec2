#pragma once

#include "platform/engine/engine.h"
#include "platform/tween/tween_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace test_support {

// An engine with the tween system, stepped in 60 Hz frames.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  TweenFixture() : tweens(engine.AddSystem<engine::TweenSystem>()) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(kFrame);
  }
  // Whole frames covering `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  engine::GameObject& Object(const char* name = "target") { return engine::CreateGameObject(name); }

  engine::Engine engine;
  engine::TweenSystem& tweens;
};

// One kind of tween, for the tables that check every kind lands on its end value at its
// duration along the right curve.
struct TweenKindCase {
  const char* name;
  float from;
  float to;
  // Starts a 0.5 s tween of the kind from `from` to `to` with `ease` on objects it creates,
  // and returns a reader of the tweened number.
  std::function<std::function<float()>(engine::Ease ease)> start;
};

class TweenKinds : public TweenFixture,
                   public testing::WithParamInterface<std::tuple<TweenKindCase, engine::Ease>> {
 protected:
  void ExpectEasedAndEnded() {
    const auto& [kind, ease] = GetParam();
    const std::function<float()> read = kind.start(ease);
    Seconds(0.25);
    EXPECT_NEAR(read(), kind.from + (kind.to - kind.from) * Evaluate(ease, 0.5f), 1e-3f);
    Seconds(0.25);
    EXPECT_NEAR(read(), kind.to, 1e-5f);
    Seconds(0.25);
    EXPECT_NEAR(read(), kind.to, 1e-5f);
  }
};

inline std::string TweenKindName(
    const testing::TestParamInfo<std::tuple<TweenKindCase, engine::Ease>>& info) {
  const char* ease = std::get<1>(info.param) == engine::Ease::Linear ? "Linear" : "Default";
  return std::string(std::get<0>(info.param).name) + ease;
}

}  // namespace test_support
