#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/haptics/haptics.h"
#include "platform/render/ui_draw_list.h"

namespace engine {

// A desktop has no motor: each request writes a log line and, in the window, flashes a thin
// frame around the screen that fades within a fraction of a second, stronger for heavier taps.
class DesktopHaptics final : public Haptics {
 public:
  // `clock` gives real seconds; the pulse fades on it whatever the game's time scale.
  explicit DesktopHaptics(std::function<double()> clock) : clock_(std::move(clock)) {}

  void Play(HapticPreset preset) override;
  void Vibrate() override;

  // 0..1: how strongly the pulse shows now.
  [[nodiscard]] float PulseStrength() const;
  // Adds the visible pulse, if any, to the interface drawn over the window of `windowSize`.
  void AppendPulse(UiDrawList& list, glm::vec2 windowSize) const;

 private:
  void Pulse(float strength, float seconds);

  std::function<double()> clock_;
  double pulseStart_ = -1;
  float pulsePeak_ = 0;
  float pulseSeconds_ = 0;
};

}  // namespace engine
