/*
 * Keeps a list of playing voices and sums them into one signal, written alike to both stereo
 * channels. Play fixes a voice's pitch and level and appends it; Mix advances the voices frame by
 * frame, limits the sum and drops the finished ones afterwards. Voices are appended at the back
 * and erased in place, so the list stays in order of age, which stealing relies on.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this the limiter does nothing; above, it eases towards full scale.
constexpr float kLimiterKnee = 0.8f;

float SampleAt(const AudioClip& clip, double position) {
  const auto index = static_cast<std::size_t>(position);
  const float a = clip.samples[index];
  // Past the last sample the blend runs towards silence instead of reading beyond the end.
  const float b = index + 1 < clip.samples.size() ? clip.samples[index + 1] : 0.0f;
  return a + (b - a) * static_cast<float>(position - static_cast<double>(index));
}

}  // namespace

// The generator maps zero to zero, so a zero seed becomes 1; otherwise each draw would be -1.
AudioMixer::AudioMixer(int sampleRate, PlayVariation variation)
    : sampleRate_(sampleRate),
      variation_(variation),
      state_(variation.seed == 0 ? 1u : variation.seed),
      stealFadeFrames_(std::max(1, static_cast<int>(kStealFadeSeconds * sampleRate))) {}

float AudioMixer::NextVariation() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

bool AudioMixer::Finished(const Voice& voice) {
  return voice.fadeFramesLeft == 0 ||
         voice.position >= static_cast<double>(voice.clip->samples.size());
}

void AudioMixer::StealOldestVoiceOf(const AudioClip& clip) {
  int sounding = 0;
  for (const Voice& voice : voices_) {
    if (voice.clip.get() == &clip && voice.fadeFramesLeft < 0) ++sounding;
  }
  // Fading voices are not counted, so the list can briefly hold more than kVoicesPerClip of one
  // clip.
  if (sounding < kVoicesPerClip) return;
  for (Voice& voice : voices_) {
    if (voice.clip.get() == &clip && voice.fadeFramesLeft < 0) {
      voice.fadeFramesLeft = stealFadeFrames_;
      return;
    }
  }
}

void AudioMixer::Play(AudioClipPtr clip, float volume) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
  const float pitch = 1 + variation_.pitch * NextVariation();
  const float level = 1 - variation_.volume * 0.5f * (1 + NextVariation());
  // At pitch 1, a 24000 Hz clip in a 48000 Hz mixer advances 0.5 samples per frame and keeps its
  // speed.
  const double step = static_cast<double>(clip->sampleRate) / sampleRate_ * pitch;
  // Must come before the push, which moves from clip.
  StealOldestVoiceOf(*clip);
  voices_.push_back({std::move(clip), std::clamp(volume, 0.0f, 1.0f) * level, 0.0, step});
}

float AudioMixer::Limit(float sample) {
  const float magnitude = std::abs(sample);
  if (magnitude <= kLimiterKnee) return sample;
  const float headroom = 1 - kLimiterKnee;
  // The curve leaves the knee with slope 1, so there is no kink: an input of 1.0 gives about 0.95.
  const float bent = kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom);
  return std::copysign(bent, sample);
}

void AudioMixer::Mix(std::span<float> out) {
  const std::size_t frames = out.size() / 2;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (Voice& voice : voices_) {
      // A voice can end mid-block and stays listed until the erase below, so this check keeps
      // SampleAt within the samples.
      if (Finished(voice)) continue;
      float gain = voice.volume;
      if (voice.fadeFramesLeft > 0) {
        gain *= static_cast<float>(voice.fadeFramesLeft) / static_cast<float>(stealFadeFrames_ + 1);
        --voice.fadeFramesLeft;
      }
      sum += SampleAt(*voice.clip, voice.position) * gain;
      voice.position += voice.step;
    }
    const float limited = Limit(sum);
    out[frame * 2] = limited;
    out[frame * 2 + 1] = limited;
  }
  std::erase_if(voices_, &AudioMixer::Finished);
}

}  // namespace engine
