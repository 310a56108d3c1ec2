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
  // False when nothing played is ever heard, so the clips need no samples.
  [[nodiscard]] virtual bool audible() const { return true; }
};

class NullAudioDevice final : public AudioDevice {
 public:
  void Play(AudioClipPtr, float) override {}
  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }
  bool audible() const override { return false; }

 private:
  bool paused_ = false;
};

}  // namespace engine
