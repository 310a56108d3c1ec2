#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Where one-shots are played: the speakers (SdlAudioDevice), nowhere (NullAudioDevice, headless
// runs) or a recording in tests. Calls never block on the sound itself.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void Play(AudioClipPtr clip, float volume) = 0;
  // Silences output and holds every voice where it is; the app pauses when the window loses
  // focus or is minimised.
  virtual void SetPaused(bool paused) = 0;
  [[nodiscard]] virtual bool paused() const = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  void Play(AudioClipPtr, float) override {}
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace engine
