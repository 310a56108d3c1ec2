#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// How much each one-shot's pitch and level stray from what was asked, so that a run of the
// same hit does not drone. Drawn from the mixer's own generator: it never touches the game's.
struct PlayVariation {
  float pitch = 0;   // each play's rate is 1 +- up to this
  float volume = 0;  // each play's level is 1 - up to this
  std::uint32_t seed = 0x9e3779b9u;
};

// Sums any number of overlapping one-shots into interleaved stereo. Not thread-safe: the device
// that owns it guards it.
class AudioMixer {
 public:
  // At most this many voices of one clip sound at once; a new one fades the oldest out.
  static constexpr int kVoicesPerClip = 4;
  // A stolen voice fades out over this long instead of stopping dead (which would click).
  static constexpr double kStealFadeSeconds = 0.005;

  explicit AudioMixer(int sampleRate, PlayVariation variation = {});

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
    double position;          // in the clip's samples
    double step;              // clip samples per output frame
    int fadeFramesLeft = -1;  // counting down while stolen; -1 while playing normally
  };

  // A uniform draw in [-1, 1] from the mixer's own generator.
  float NextVariation();
  void StealOldestVoiceOf(const AudioClip& clip);
  [[nodiscard]] static bool Finished(const Voice& voice);

  int sampleRate_;
  PlayVariation variation_;
  std::uint32_t state_;
  int stealFadeFrames_;
  std::vector<Voice> voices_;  // oldest first
};

}  // namespace engine
