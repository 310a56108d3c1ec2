// The tuned sounds: rewards, an upgrade and the end of a fight. Every note is built by
// synth::Note, so each phrase stays in tune with the others.
#include <array>
#include <cmath>

#include "platform/audio/clip_synth.h"
#include "platform/audio/synth_voice.h"

namespace engine {
using namespace synth;
namespace {

// Equal-tempered pitches used below, in Hz.
constexpr float kE4 = 329.63f;
constexpr float kF4 = 349.23f;
constexpr float kFSharp4 = 369.99f;
constexpr float kG4 = 392.00f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kA5 = 880.00f;
constexpr float kC6 = 1046.50f;
constexpr float kE6 = 1318.51f;

// Timbres as harmonic levels: a round bell, a reedy square-ish pluck and a bright brass.
constexpr std::array<float, 3> kBell{1.0f, 0.3f, 0.08f};
constexpr std::array<float, 5> kReed{1.0f, 0.0f, 0.33f, 0.0f, 0.2f};
constexpr std::array<float, 6> kBrass{1.0f, 0.6f, 0.45f, 0.3f, 0.18f, 0.1f};

}  // namespace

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

AudioClip SynthesiseHeart(int sampleRate) {
  // Lower and rounder than the coins: A5 rising a fifth to E6, each note a soft bell that
  // swells with a slow shimmer, so that health taken sounds warm rather than glittering.
  return Render("CollectHeartSound", sampleRate, 0.6f, [](float t) {
    const float shimmer = 1 + 0.15f * std::sin(kTwoPi * 6 * t);
    return (Note(t, kA5, 0.16f, kBell) + Note(t - 0.09f, kE6, 0.22f, kBell)) * shimmer;
  });
}

AudioClip SynthesiseUpgrade(int sampleRate) {
  // C major climbing an octave in quick reedy plucks, the top note left to ring.
  constexpr std::array<float, 4> kSteps{kC5, kE5, kG5, kC6};
  constexpr float kGap = 0.07f;
  return Render("UpgradeSound", sampleRate, 0.72f, [&](float t) {
    float sum = 0;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
      const float decay = i + 1 == kSteps.size() ? 0.22f : 0.1f;
      sum += Note(t - kGap * static_cast<float>(i), kSteps[i], decay, kReed);
    }
    return sum;
  });
}

AudioClip SynthesiseWinFanfare(int sampleRate) {
  // Three brass pickups (G4, C5, E5) leading into a held C major chord, each chord note doubled
  // a shade sharp so that the two beat slowly, as a section of players would.
  constexpr float kGap = 0.13f;
  constexpr float kChordAt = 3 * kGap;
  constexpr std::array<float, 3> kChord{kC5, kE5, kG5};
  constexpr float kDetune = 1.003f;
  return Render("WinSound", sampleRate, 1.4f, [&](float t) {
    const float lead = Note(t, kG4, 0.1f, kBrass) + Note(t - kGap, kC5, 0.1f, kBrass) +
                       Note(t - 2 * kGap, kE5, 0.1f, kBrass);
    float chord = 0;
    for (float pitch : kChord) {
      chord += Note(t - kChordAt, pitch, 0.45f, kBrass) +
               Note(t - kChordAt, pitch * kDetune, 0.45f, kBrass);
    }
    return lead + 0.3f * chord;
  });
}

AudioClip SynthesiseLosePhrase(int sampleRate) {
  // Three falling semitones (G4, F#4, F4), then a long E4 that sags a little further as it
  // fades: the familiar sound of a try that did not work out, soft rather than harsh.
  constexpr std::array<float, 3> kSteps{kG4, kFSharp4, kF4};
  constexpr float kGap = 0.24f;
  constexpr float kLastAt = 3 * kGap;
  float phase = 0;
  const float step = 1.0f / static_cast<float>(sampleRate);
  return Render("LoseSound", sampleRate, 1.45f, [&](float t) {
    float sum = 0;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
      sum += Note(t - kGap * static_cast<float>(i), kSteps[i], 0.12f, kBell);
    }
    const float held = t - kLastAt;
    if (held < 0) return sum;
    // The last note's pitch moves, so its phase is summed rather than taken from t.
    const float sag = 1 - 0.06f * std::min(1.0f, held / 0.6f);
    phase += kTwoPi * kE4 * sag * (1 + 0.006f * std::sin(kTwoPi * 5 * held)) * step;
    const float tone = std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase);
    return sum + tone * Attack(held, 0.004f) * Decay(held, 0.3f);
  });
}

}  // namespace engine
