#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// The game clock. Scaled time drives the game (waits, tweens, physics); the time scale is 0
// (paused by the settings panel) or 1. Frames are not capped below one second: long frames are
// real events the game's easing and pick-up rules are written to handle.
class Time {
 public:
  static constexpr double kDefaultFixedDelta = 0.02;
  static constexpr double kDefaultMaximumDelta = 1.0;

  // Starts a frame that lasted `realSeconds` of wall time.
  void BeginFrame(double realSeconds) {
    unscaledDelta_ = std::clamp(realSeconds, 0.0, maximumDelta_);
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frameCount_;
  }

  [[nodiscard]] float deltaTime() const { return static_cast<float>(delta_); }
  [[nodiscard]] float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  [[nodiscard]] float fixedDeltaTime() const { return static_cast<float>(fixedDelta_); }
  [[nodiscard]] double fixedDeltaSeconds() const { return fixedDelta_; }
  // Scaled seconds since start-up.
  [[nodiscard]] float time() const { return static_cast<float>(time_); }
  [[nodiscard]] double timeSeconds() const { return time_; }
  [[nodiscard]] double unscaledTimeSeconds() const { return unscaledTime_; }
  [[nodiscard]] std::int64_t frameCount() const { return frameCount_; }

  [[nodiscard]] float timeScale() const { return static_cast<float>(timeScale_); }
  void SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  void SetFixedDelta(double seconds) { fixedDelta_ = seconds; }
  void SetMaximumDelta(double seconds) { maximumDelta_ = seconds; }

 private:
  double delta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double timeScale_ = 1.0;
  double fixedDelta_ = kDefaultFixedDelta;
  double maximumDelta_ = kDefaultMaximumDelta;
  std::int64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace engine
