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
  const float b = index + 1 < clip.samples.size() ? clip.samples[index + 1] : 0.0f;
  return a + (b - a) * static_cast<float>(position - static_cast<double>(index));
}

}  // namespace

void AudioMixer::Play(AudioClipPtr clip, float volume) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
  const double step = static_cast<double>(clip->sampleRate) / sampleRate_;
  voices_.push_back({std::move(clip), std::clamp(volume, 0.0f, 1.0f), 0.0, step});
}

float AudioMixer::Limit(float sample) {
  const float magnitude = std::abs(sample);
  if (magnitude <= kLimiterKnee) return sample;
  const float headroom = 1 - kLimiterKnee;
  const float bent = kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom);
  return std::copysign(bent, sample);
}

void AudioMixer::Mix(std::span<float> out) {
  const std::size_t frames = out.size() / 2;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (Voice& voice : voices_) {
      if (voice.position >= static_cast<double>(voice.clip->samples.size())) continue;
      sum += SampleAt(*voice.clip, voice.position) * voice.volume;
      voice.position += voice.step;
    }
    const float limited = Limit(sum);
    out[frame * 2] = limited;
    out[frame * 2 + 1] = limited;
  }
  std::erase_if(voices_, [](const Voice& voice) {
    return voice.position >= static_cast<double>(voice.clip->samples.size());
  });
}

}  // namespace engine
