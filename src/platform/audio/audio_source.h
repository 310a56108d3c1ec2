#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace engine {

// A place sounds are played from, with its own volume. One-shots overlap freely; each keeps the
// level it started at, so a later volume change affects only later sounds.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = default;

  float volume = 1;  // 0..1

  // Plays `clip` once at volume * volumeScale. Does nothing without an audio system.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1) const;
};

}  // namespace engine
