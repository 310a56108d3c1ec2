#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticPreset : std::uint8_t { kSelection, kLightImpact, kMediumImpact, kHeavyImpact };

[[nodiscard]] std::string_view HapticPresetName(HapticPreset preset);

// The phone's vibration motor: short preset taps and the plain vibration. Calls return at once
// (the game may call sixty times a second). Presets never fall back to the plain vibration.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPreset preset) = 0;
  virtual void Vibrate() = 0;
};

class NullHaptics final : public Haptics {
 public:
  void Play(HapticPreset) override {}
  void Vibrate() override {}
};

}  // namespace engine
