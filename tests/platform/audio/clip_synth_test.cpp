#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 48000;

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float sample : clip.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(const AudioClip& clip) {
  double sum = 0;
  for (float sample : clip.samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / clip.samples.size()));
}

// Sign changes per second: a rough measure of how bright a sound is.
float ZeroCrossingRate(const AudioClip& clip) {
  int crossings = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i) {
    if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
  }
  return crossings / clip.seconds();
}

TEST(ClipSynthTest, EveryClipIsAudibleBoundedShortAndNamedForTheGame) {
  const StandardSounds clips = SynthesiseStandardSounds(kRate);
  const std::pair<AudioClipPtr, const char*> named[] = {{clips.clash, "ClashSound"},
                                                        {clips.impact, "ImpactSound"},
                                                        {clips.explode, "ExplodeSound"},
                                                        {clips.shootArrow, "ShootArrowSound"},
                                                        {clips.collectMoney, "CollectMoneySound"}};
  for (const auto& [clip, name] : named) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_NEAR(Peak(*clip), 0.9f, 1e-4) << name;
    EXPECT_GT(Rms(*clip), 0.02f) << name;
    EXPECT_GT(clip->seconds(), 0.2f) << name;
    EXPECT_LT(clip->seconds(), 2.0f) << name;
    EXPECT_LT(std::abs(clip->samples.back()), 0.05f) << name << " must not end in a click";
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(),
                            [](float s) { return std::isfinite(s); }));
  }
}

TEST(ClipSynthTest, ClipsHaveTheirCharacter) {
  const StandardSounds clips = SynthesiseStandardSounds(kRate);
  // Metal rings bright; a body blow is a dull thump; an explosion rolls on longest.
  EXPECT_GT(ZeroCrossingRate(*clips.clash), 5 * ZeroCrossingRate(*clips.impact));
  EXPECT_GT(ZeroCrossingRate(*clips.collectMoney), 5 * ZeroCrossingRate(*clips.impact));
  for (const AudioClipPtr& other :
       {clips.clash, clips.impact, clips.shootArrow, clips.collectMoney}) {
    EXPECT_GT(clips.explode->seconds(), other->seconds());
  }
}

TEST(ClipSynthTest, SynthesisIsDeterministic) {
  EXPECT_EQ(SynthesiseExplosion(kRate).samples, SynthesiseExplosion(kRate).samples);
}

}  // namespace
}  // namespace engine
