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

// Remembers every request, for tests.
class RecordingHaptics final : public Haptics {
 public:
  struct Request {
    bool vibration;  // the plain vibration; otherwise `preset` was played
    HapticPreset preset;
  };

  void Play(HapticPreset preset) override { requests.push_back({false, preset}); }
  void Vibrate() override { requests.push_back({true, HapticPreset::kHeavyImpact}); }

  std::vector<Request> requests;
};

}  // namespace engine
