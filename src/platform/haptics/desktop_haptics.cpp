/*
 * Turns haptic requests into log lines and a single fading pulse, drawn as an outline around the
 * window. Pulse stores only the start, peak and length; PulseStrength derives the present strength
 * from the clock on each call, so no per-frame update is needed.
 */
#include "platform/haptics/desktop_haptics.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"

namespace engine {
namespace {

struct PulseShape {
  float strength;
  float seconds;
};

PulseShape ShapeOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::kSelection:
      return {0.25f, 0.06f};
    case HapticPreset::kLightImpact:
      return {0.4f, 0.08f};
    case HapticPreset::kMediumImpact:
      return {0.65f, 0.12f};
    case HapticPreset::kHeavyImpact:
      return {1.0f, 0.16f};
  }
  return {0, 0};
}

constexpr PulseShape kVibration{1.0f, 0.4f};  // the device's default buzz is long
constexpr float kFrameWidth = 10;             // pixels at full strength

}  // namespace

void DesktopHaptics::Play(HapticPreset preset) {
  Log::Info("haptic: " + std::string(HapticPresetName(preset)));
  const PulseShape shape = ShapeOf(preset);
  Pulse(shape.strength, shape.seconds);
}

void DesktopHaptics::Vibrate() {
  Log::Info("haptic: vibrate");
  Pulse(kVibration.strength, kVibration.seconds);
}

void DesktopHaptics::Pulse(float strength, float seconds) {
  // A lighter tap never cuts a stronger pulse short.
  if (PulseStrength() > strength) return;
  pulseStart_ = clock_();
  pulsePeak_ = strength;
  pulseSeconds_ = seconds;
}

float DesktopHaptics::PulseStrength() const {
  // A negative start means no pulse yet; the length check also prevents a division by zero below.
  if (pulseStart_ < 0 || pulseSeconds_ <= 0) return 0;
  const double age = clock_() - pulseStart_;
  if (age < 0 || age >= pulseSeconds_) return 0;
  return pulsePeak_ * (1 - static_cast<float>(age) / pulseSeconds_);
}

void DesktopHaptics::AppendPulse(UiDrawList& list, glm::vec2 windowSize) const {
  const float strength = PulseStrength();
  if (strength <= 0) return;
  UiQuad frame;
  frame.rect = {0, 0, windowSize.x, windowSize.y};
  frame.color = {0, 0, 0, 0};
  // Width and opacity fade together: strength 0.5 gives 5 pixels at 0.3 alpha.
  frame.outlineWidth = kFrameWidth * strength;
  frame.outlineColor = {1, 1, 1, 0.6f * strength};
  list.Add(frame);
}

}  // namespace engine
