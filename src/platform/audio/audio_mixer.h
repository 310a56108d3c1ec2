#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Sums any number of overlapping one-shots into interleaved stereo. Not thread-safe: the device
// that owns it guards it.
class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  // Starts `clip` from its beginning at `volume` (0..1; its level stays fixed while it plays).
  void Play(AudioClipPtr clip, float volume);
  // Writes `out.size() / 2` stereo frames and advances every voice; finished voices are dropped.
  // The sum passes through a soft limiter, so the output never leaves [-1, 1].
  void Mix(std::span<float> out);

  [[nodiscard]] int voiceCount() const { return static_cast<int>(voices_.size()); }
  [[nodiscard]] int sampleRate() const { return sampleRate_; }

  // Leaves quiet signals untouched and bends loud ones smoothly towards +-1.
  [[nodiscard]] static float Limit(float sample);

 private:
  struct Voice {
    AudioClipPtr clip;
    float volume;
    double position;  // in the clip's samples
    double step;      // clip samples per output frame
  };

  int sampleRate_;
  std::vector<Voice> voices_;
};

}  // namespace engine
