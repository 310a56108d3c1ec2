#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/audio/synth_voice.h"

namespace engine {
using namespace synth;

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

namespace {

// A struck thing: a tone dropping from `startHz` to `settleHz`, with a muffled slap of noise on
// top. A body blow and a button's tick are the same gesture at different sizes.
struct Knock {
  float settleHz;
  float startHz;
  float dropSeconds;
  float ringSeconds;
  float slapCutoffHz;
  float slapSeconds;
  float slapLevel;
  float attackSeconds;
};

AudioClip RenderKnock(std::string name, int sampleRate, float seconds, const Knock& knock,
                      std::uint32_t seed) {
  Noise noise(seed);
  LowPass muffle(sampleRate);
  float phase = 0;
  const float step = 1.0f / static_cast<float>(sampleRate);
  return Render(std::move(name), sampleRate, seconds, [&](float t) {
    const float frequency =
        knock.settleHz + (knock.startHz - knock.settleHz) * Decay(t, knock.dropSeconds);
    phase += kTwoPi * frequency * step;
    const float tone = std::sin(phase) * Decay(t, knock.ringSeconds);
    const float slap =
        muffle.Filter(noise.Next(), knock.slapCutoffHz) * Decay(t, knock.slapSeconds);
    return (tone + knock.slapLevel * slap) * Attack(t, knock.attackSeconds);
  });
}

}  // namespace

AudioClip SynthesiseImpact(int sampleRate) {
  // A low thump falling in pitch, with a short muffled slap on top.
  return RenderKnock("ImpactSound", sampleRate, 0.3f,
                     {50, 160, 0.04f, 0.09f, 1800, 0.025f, 1.5f, 0.002f}, 0x1337);
}

AudioClip SynthesiseButtonTick(int sampleRate) {
  // A tiny wooden knock, soft and short, as it sounds under every press.
  return RenderKnock("ButtonSound", sampleRate, 0.07f,
                     {700, 1200, 0.006f, 0.012f, 2500, 0.004f, 0.6f, 0.001f}, 0xb177);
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

AudioClip SynthesiseThrow(int sampleRate) {
  // Air torn by a thrown weight: noise through two low-pass stages (a soft, breathy band, not
  // a hiss) whose pitch and level sweep up and away, quicker to rise than to fall, with no string
  // in it (unlike the bow).
  Noise noise(0x7a0b);
  LowPass upper(sampleRate);
  LowPass upperAgain(sampleRate);
  LowPass lower(sampleRate);
  constexpr float kSeconds = 0.34f;
  return Render("ThrowSound", sampleRate, kSeconds, [&](float t) {
    const float u = std::clamp(t / kSeconds, 0.0f, 1.0f);
    const float swell = std::sin(glm::pi<float>() * std::sqrt(u));
    const float cutoff = 400 + 1600 * swell;
    const float air = upperAgain.Filter(upper.Filter(noise.Next(), cutoff), cutoff);
    const float band = air - lower.Filter(air, 200);
    return band * swell * swell;
  });
}

namespace {

struct Recipe {
  AudioClipPtr StandardSounds::*clip;
  const char* name;
  AudioClip (*synthesise)(int sampleRate);
};

constexpr std::array<Recipe, 11> kRecipes{{
    {&StandardSounds::clash, "ClashSound", SynthesiseClash},
    {&StandardSounds::impact, "ImpactSound", SynthesiseImpact},
    {&StandardSounds::explode, "ExplodeSound", SynthesiseExplosion},
    {&StandardSounds::shootArrow, "ShootArrowSound", SynthesiseBowShot},
    {&StandardSounds::collectMoney, "CollectMoneySound", SynthesiseCoins},
    {&StandardSounds::throwBomb, "ThrowSound", SynthesiseThrow},
    {&StandardSounds::collectHeart, "CollectHeartSound", SynthesiseHeart},
    {&StandardSounds::upgrade, "UpgradeSound", SynthesiseUpgrade},
    {&StandardSounds::button, "ButtonSound", SynthesiseButtonTick},
    {&StandardSounds::win, "WinSound", SynthesiseWinFanfare},
    {&StandardSounds::lose, "LoseSound", SynthesiseLosePhrase},
}};

}  // namespace

StandardSounds SynthesiseStandardSounds(int sampleRate) {
  StandardSounds sounds;
  for (const Recipe& recipe : kRecipes) {
    sounds.*recipe.clip = std::make_shared<const AudioClip>(recipe.synthesise(sampleRate));
  }
  return sounds;
}

StandardSounds SilentStandardSounds(int sampleRate) {
  StandardSounds sounds;
  for (const Recipe& recipe : kRecipes) {
    sounds.*recipe.clip = std::make_shared<const AudioClip>(AudioClip{recipe.name, sampleRate, {}});
  }
  return sounds;
}

}  // namespace engine
