#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 48000;

struct ClipCase {
  AudioClipPtr StandardSounds::*clip;
  const char* name;
  float minSeconds;
  float maxSeconds;
};

// Every clip the game plays, with the length it should have: the button tick sounds under every
// press, so it is short; the fight's sounds and the jingles may ring on.
constexpr ClipCase kClips[] = {
    {&StandardSounds::clash, "ClashSound", 0.2f, 2.0f},
    {&StandardSounds::impact, "ImpactSound", 0.2f, 2.0f},
    {&StandardSounds::explode, "ExplodeSound", 0.2f, 2.0f},
    {&StandardSounds::shootArrow, "ShootArrowSound", 0.2f, 2.0f},
    {&StandardSounds::collectMoney, "CollectMoneySound", 0.2f, 2.0f},
    {&StandardSounds::throwBomb, "ThrowSound", 0.2f, 0.6f},
    {&StandardSounds::collectHeart, "CollectHeartSound", 0.3f, 1.0f},
    {&StandardSounds::upgrade, "UpgradeSound", 0.4f, 1.0f},
    {&StandardSounds::button, "ButtonSound", 0.03f, 0.12f},
    {&StandardSounds::win, "WinSound", 0.8f, 2.0f},
    {&StandardSounds::lose, "LoseSound", 0.8f, 2.0f},
};

const StandardSounds& Clips() {
  static const StandardSounds clips = SynthesiseStandardSounds(kRate);
  return clips;
}

const AudioClip& ClipOf(AudioClipPtr StandardSounds::*member) {
  return *(Clips().*member);
}

float Peak(const AudioClip& clip, float from = 0, float to = 1e9f) {
  const auto first = static_cast<std::size_t>(std::max(0.0f, from) * clip.sampleRate);
  const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
  float peak = 0;
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(clip.samples[i]));
  return peak;
}

float Rms(const AudioClip& clip, float from = 0, float to = 1e9f) {
  const auto first = static_cast<std::size_t>(std::max(0.0f, from) * clip.sampleRate);
  const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += clip.samples[i] * clip.samples[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(last - first)));
}

// Sign changes per second within [from, to) seconds: a rough measure of how bright a sound is,
// and of a plain tone's pitch (twice its frequency).
float ZeroCrossingRate(const AudioClip& clip, float from = 0, float to = 1e9f) {
  const auto first = static_cast<std::size_t>(std::max(0.0f, from) * clip.sampleRate) + 1;
  const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
  int crossings = 0;
  for (std::size_t i = first; i < last; ++i) {
    if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
  }
  return static_cast<float>(crossings) * clip.sampleRate / static_cast<float>(last - first);
}

TEST(ClipSynthTest, EveryClipIsAudibleBoundedOfItsLengthAndNamedForTheGame) {
  for (const ClipCase& c : kClips) {
    const AudioClipPtr& clip = Clips().*c.clip;
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_NEAR(Peak(*clip), 0.9f, 1e-4) << c.name;
    EXPECT_GT(Rms(*clip), 0.02f) << c.name;
    EXPECT_GT(clip->seconds(), c.minSeconds) << c.name;
    EXPECT_LT(clip->seconds(), c.maxSeconds) << c.name;
    EXPECT_LT(std::abs(clip->samples.back()), 0.05f) << c.name << " must not end in a click";
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(),
                            [](float s) { return std::isfinite(s); }));
  }
}

// The edges ramp from and to silence, however loud the sound is just inside them.
TEST(ClipSynthTest, EveryClipFadesInAndOut) {
  for (const ClipCase& c : kClips) {
    const AudioClip& clip = ClipOf(c.clip);
    EXPECT_EQ(clip.samples.front(), 0.0f) << c.name;
    EXPECT_LT(Peak(clip, 0, 0.0004f), 0.2f) << c.name << " starts abruptly";
    EXPECT_LT(Peak(clip, clip.seconds() - 0.001f), 0.12f) << c.name << " stops abruptly";
  }
}

TEST(ClipSynthTest, NoTwoSoundsAreTheSameClip) {
  for (const ClipCase& a : kClips) {
    for (const ClipCase& b : kClips) {
      if (&a == &b) continue;
      EXPECT_NE(ClipOf(a.clip).samples, ClipOf(b.clip).samples) << a.name << " and " << b.name;
    }
  }
}

TEST(ClipSynthTest, ClipsHaveTheirCharacter) {
  const StandardSounds& clips = Clips();
  // Metal rings bright; a body blow is a dull thump; an explosion rolls on longest.
  EXPECT_GT(ZeroCrossingRate(*clips.clash), 5 * ZeroCrossingRate(*clips.impact));
  EXPECT_GT(ZeroCrossingRate(*clips.collectMoney), 5 * ZeroCrossingRate(*clips.impact));
  for (const AudioClipPtr& other :
       {clips.clash, clips.impact, clips.shootArrow, clips.collectMoney, clips.throwBomb}) {
    EXPECT_GT(clips.explode->seconds(), other->seconds());
  }
}

TEST(ClipSynthTest, TheNewerSoundsHaveTheirCharacter) {
  const StandardSounds& clips = Clips();
  // A throw swells and dies away: loudest in its middle, quiet at both ends.
  const float throwSeconds = clips.throwBomb->seconds();
  const float middle = Rms(*clips.throwBomb, 0.3f * throwSeconds, 0.6f * throwSeconds);
  EXPECT_GT(middle, 3 * Rms(*clips.throwBomb, 0, 0.05f * throwSeconds));
  EXPECT_GT(middle, 3 * Rms(*clips.throwBomb, 0.92f * throwSeconds));
  // A heart is warmer (lower) than the coins' glitter.
  EXPECT_LT(ZeroCrossingRate(*clips.collectHeart), 0.8f * ZeroCrossingRate(*clips.collectMoney));
  // The upgrade climbs an octave; the lose phrase falls.
  EXPECT_GT(ZeroCrossingRate(*clips.upgrade, 0.22f, 0.4f),
            1.6f * ZeroCrossingRate(*clips.upgrade, 0.005f, 0.065f));
  EXPECT_GT(ZeroCrossingRate(*clips.lose, 0.005f, 0.2f),
            1.15f * ZeroCrossingRate(*clips.lose, 0.9f, 1.3f));
  // The tick is over before a finger lifts; the win and lose phrases are the longest.
  for (const ClipCase& c : kClips) {
    const AudioClip& clip = ClipOf(c.clip);
    if (&clip != clips.button.get()) {
      EXPECT_GT(clip.seconds(), 3 * clips.button->seconds()) << c.name;
    }
    if (&clip != clips.explode.get() && &clip != clips.win.get() && &clip != clips.lose.get()) {
      EXPECT_GT(clips.win->seconds(), clip.seconds()) << c.name;
      EXPECT_GT(clips.lose->seconds(), clip.seconds()) << c.name;
    }
  }
}

// A device that plays nothing gets the clips by the same names, so what the game asks to hear
// is the same whether or not anyone listens.
TEST(ClipSynthTest, SilentClipsCarryTheSynthesisedNames) {
  const StandardSounds silent = SilentStandardSounds(kRate);
  for (const ClipCase& c : kClips) {
    ASSERT_TRUE(silent.*c.clip) << c.name;
    EXPECT_EQ((silent.*c.clip)->name, ClipOf(c.clip).name);
    EXPECT_TRUE((silent.*c.clip)->samples.empty()) << c.name;
    EXPECT_EQ((silent.*c.clip)->sampleRate, kRate) << c.name;
  }
}

TEST(ClipSynthTest, SynthesisIsDeterministic) {
  EXPECT_EQ(SynthesiseExplosion(kRate).samples, SynthesiseExplosion(kRate).samples);
  EXPECT_EQ(SynthesiseLosePhrase(kRate).samples, SynthesiseLosePhrase(kRate).samples);
}

}  // namespace
}  // namespace engine
