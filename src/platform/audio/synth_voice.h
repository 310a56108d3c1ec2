#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/audio/audio_clip.h"

// The building blocks every synthesised clip is made of, and the one way a clip is rendered:
// faded in and out at its edges and normalised to the same peak, so that no clip clicks and
// all leave the same headroom for the mixer.
namespace engine::synth {

inline constexpr float kPeak = 0.9f;
inline constexpr float kTwoPi = glm::two_pi<float>();
// Every clip starts and ends at silence, so neither edge clicks however loud the sound is there.
inline constexpr float kFadeInSeconds = 0.002f;
inline constexpr float kFadeOutSeconds = 0.008f;

// White noise in [-1, 1] from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass filter; `cutoff` in Hz may change per sample.
class LowPass {
 public:
  explicit LowPass(int sampleRate) : sampleRate_(static_cast<float>(sampleRate)) {}
  float Filter(float input, float cutoff) {
    const float alpha = 1 - std::exp(-kTwoPi * cutoff / sampleRate_);
    value_ += alpha * (input - value_);
    return value_;
  }

 private:
  float sampleRate_;
  float value_ = 0;
};

// A clip `seconds` long whose samples `voice(t)` gives, t in seconds, normalised to kPeak.
template <class Voice>
AudioClip Render(std::string name, int sampleRate, float seconds, Voice voice) {
  AudioClip clip{std::move(name), sampleRate, {}};
  const auto count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
  clip.samples.resize(count);
  const float fadeIn = kFadeInSeconds * static_cast<float>(sampleRate);
  const float fadeOut = kFadeOutSeconds * static_cast<float>(sampleRate);
  float loudest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto fromStart = static_cast<float>(i);
    const auto toEnd = static_cast<float>(count - 1 - i);
    const float edge = std::min({1.0f, fromStart / fadeIn, toEnd / fadeOut});
    clip.samples[i] = voice(fromStart / static_cast<float>(sampleRate)) * edge;
    loudest = std::max(loudest, std::abs(clip.samples[i]));
  }
  if (loudest > 0) {
    for (float& sample : clip.samples) sample *= kPeak / loudest;
  }
  return clip;
}

inline float Decay(float t, float seconds) {
  return std::exp(-t / seconds);
}
inline float Attack(float t, float seconds) {
  return std::min(1.0f, t / seconds);
}

// A pitched note struck `t` seconds ago (silent before): harmonics at the given levels, a soft
// attack of a few milliseconds so that notes joining a sounding chord do not click, then a decay.
inline float Note(float t, float frequency, float decay, std::span<const float> harmonics) {
  if (t < 0) return 0;
  float tone = 0;
  for (std::size_t i = 0; i < harmonics.size(); ++i) {
    tone += harmonics[i] * std::sin(kTwoPi * frequency * static_cast<float>(i + 1) * t);
  }
  return tone * Attack(t, 0.004f) * Decay(t, decay);
}

}  // namespace engine::synth
