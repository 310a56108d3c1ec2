#pragma once

#include <vector>

#include "platform/haptics/haptics.h"

namespace test_support {

// Remembers every request, for tests.
class RecordingHaptics final : public engine::Haptics {
 public:
  struct Request {
    bool vibration;  // the plain vibration; otherwise `preset` was played
    engine::HapticPreset preset;
  };

  void Play(engine::HapticPreset preset) override { requests.push_back({false, preset}); }
  void Vibrate() override { requests.push_back({true, engine::HapticPreset::kHeavyImpact}); }

  std::vector<Request> requests;
};

}  // namespace test_support
