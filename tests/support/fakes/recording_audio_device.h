#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"

namespace test_support {

// Remembers every request, for tests.
class RecordingAudioDevice final : public engine::AudioDevice {
 public:
  struct PlayedClip {
    std::string clip;
    float volume;
  };

  void Play(engine::AudioClipPtr clip, float volume) override {
    played.push_back({clip ? clip->name : std::string(), volume});
  }
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }

  // How often the clip named `clip` ("ClashSound") has been asked for.
  [[nodiscard]] int Count(std::string_view clip) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const PlayedClip& p) { return p.clip == clip; }));
  }

  std::vector<PlayedClip> played;

 private:
  bool paused_ = false;
};

}  // namespace test_support
