#pragma once

#include <string>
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

  std::vector<PlayedClip> played;

 private:
  bool paused_ = false;
};

}  // namespace test_support
