#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kPeak = 0.9f;
constexpr float kTwoPi = glm::two_pi<float>();
// Every clip starts and ends at silence, so neither edge clicks however loud the sound is there.
constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.008f;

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

float Decay(float t, float seconds) {
  return std::exp(-t / seconds);
}
float Attack(float t, float seconds) {
  return std::min(1.0f, t / seconds);
}

}  // namespace

AudioClip SynthesiseClash(int sampleRate) {
  // Inharmonic partials, as a struck blade rings, over a bright scrape at the moment of contact.
  struct Partial {
    float frequency;
    float level;
    float decay;
  };
  constexpr Partial kPartials[] = {{1187, 1.0f, 0.28f}, {1873, 0.7f, 0.22f}, {2651, 0.55f, 0.18f},
                                   {3412, 0.4f, 0.14f}, {4979, 0.3f, 0.1f},  {6133, 0.2f, 0.07f}};
  Noise noise(0x51ab);
  return Render("ClashSound", sampleRate, 0.6f, [&](float t) {
    float ring = 0;
    for (const Partial& p : kPartials) {
      ring += p.level * Decay(t, p.decay) * std::sin(kTwoPi * p.frequency * t);
    }
    const float scrape = noise.Next() * Decay(t, 0.012f);
    return (ring + 0.8f * scrape) * Attack(t, 0.001f);
  });
}

AudioClip SynthesiseImpact(int sampleRate) {
  // A low thump falling in pitch, with a short muffled slap on top.
  Noise noise(0x1337);
  LowPass muffle(sampleRate);
  float phase = 0;
  const float step = 1.0f / static_cast<float>(sampleRate);
  return Render("ImpactSound", sampleRate, 0.3f, [&](float t) {
    const float frequency = 50 + 110 * Decay(t, 0.04f);
    phase += kTwoPi * frequency * step;
    const float thump = std::sin(phase) * Decay(t, 0.09f);
    const float slap = muffle.Filter(noise.Next(), 1800) * Decay(t, 0.025f);
    return (thump + 1.5f * slap) * Attack(t, 0.002f);
  });
}

AudioClip SynthesiseExplosion(int sampleRate) {
  // Noise through a closing low-pass with a deep rumble under it: a crack that rolls away.
  Noise noise(0xb00f);
  LowPass body(sampleRate);
  LowPass crackle(sampleRate);
  return Render("ExplodeSound", sampleRate, 1.4f, [&](float t) {
    const float cutoff = 120 + 2400 * Decay(t, 0.15f);
    const float roar = body.Filter(noise.Next(), cutoff) * Decay(t, 0.45f);
    const float crack = crackle.Filter(noise.Next(), 5000) * Decay(t, 0.03f);
    const float rumble = std::sin(kTwoPi * 42 * t) * Decay(t, 0.35f) * 0.4f;
    return (3 * roar + 0.6f * crack + rumble) * Attack(t, 0.003f);
  });
}

AudioClip SynthesiseBowShot(int sampleRate) {
  // The string's plucked twang, then the arrow's airy whoosh swelling and fading.
  Noise noise(0xa770);
  LowPass air(sampleRate);
  return Render("ShootArrowSound", sampleRate, 0.45f, [&](float t) {
    float twang = 0;
    for (int harmonic = 1; harmonic <= 5; ++harmonic) {
      twang += std::sin(kTwoPi * 196.0f * static_cast<float>(harmonic) * t) *
               Decay(t, 0.12f / static_cast<float>(harmonic)) / static_cast<float>(harmonic);
    }
    const float swell = std::sin(glm::pi<float>() * std::clamp((t - 0.02f) / 0.4f, 0.0f, 1.0f));
    const float whoosh = air.Filter(noise.Next(), 900 + 1500 * swell) * swell;
    return (twang * Attack(t, 0.002f) + 1.6f * whoosh);
  });
}

AudioClip SynthesiseCoins(int sampleRate) {
  // Two bright chimes a moment apart (G6 then C7), each with a glassy upper partial.
  const auto chime = [](float t, float frequency) {
    if (t < 0) return 0.0f;
    const float tone = std::sin(kTwoPi * frequency * t) +
                       0.35f * std::sin(kTwoPi * frequency * 2.76f * t) * Decay(t, 0.05f);
    return tone * Decay(t, 0.16f) * Attack(t, 0.002f);
  };
  return Render("CollectMoneySound", sampleRate, 0.5f,
                [&](float t) { return chime(t, 1568) + chime(t - 0.075f, 2093); });
}

StandardSounds SynthesiseStandardSounds(int sampleRate) {
  const auto share = [](AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
  };
  return {share(SynthesiseClash(sampleRate)), share(SynthesiseImpact(sampleRate)),
          share(SynthesiseExplosion(sampleRate)), share(SynthesiseBowShot(sampleRate)),
          share(SynthesiseCoins(sampleRate))};
}

}  // namespace engine
