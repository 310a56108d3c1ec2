#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kRate = 1000;

AudioClipPtr Constant(float level, int length, int sampleRate = kRate) {
  return std::make_shared<const AudioClip>(
      AudioClip{"constant", sampleRate, std::vector<float>(length, level)});
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
  mixer.Mix(out);
  return out;
}

TEST(AudioMixerTest, OneShotsOverlapAndEachKeepsItsVolume) {
  AudioMixer mixer(kRate);
  mixer.Play(Constant(0.5f, 4), 0.5f);
  const std::vector<float> first = Mix(mixer, 2);
  EXPECT_FLOAT_EQ(first[0], 0.25f);
  EXPECT_FLOAT_EQ(first[1], 0.25f);  // both channels

  mixer.Play(Constant(0.5f, 4), 1.0f);  // starts while the first is still sounding
  EXPECT_EQ(mixer.voiceCount(), 2);
  const std::vector<float> both = Mix(mixer, 2);
  EXPECT_FLOAT_EQ(both[0], 0.75f);
  const std::vector<float> second = Mix(mixer, 2);  // the first has ended
  EXPECT_FLOAT_EQ(second[0], 0.5f);
  EXPECT_EQ(mixer.voiceCount(), 0);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);  // silence, not stale samples
}

TEST(AudioMixerTest, VolumeIsClampedAndEmptyClipsAreIgnored) {
  AudioMixer mixer(kRate);
  mixer.Play(Constant(0.25f, 2), 3.0f);
  mixer.Play(Constant(0.25f, 2), -1.0f);
  mixer.Play(nullptr, 1);
  mixer.Play(Constant(1, 0), 1);
  EXPECT_EQ(mixer.voiceCount(), 2);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.25f);
}

TEST(AudioMixerTest, ManyLoudVoicesStayWithinFullScale) {
  AudioMixer mixer(kRate);
  for (int i = 0; i < 12; ++i) mixer.Play(Constant(0.9f, 8), 1);
  for (float sample : Mix(mixer, 8)) {
    EXPECT_LE(sample, 1.0f);
    EXPECT_GT(sample, 0.95f);
  }
}

TEST(AudioMixerTest, LimiterLeavesQuietSignalsAloneAndIsMonotonic) {
  for (float sample : {0.0f, 0.3f, -0.5f, 0.8f}) EXPECT_FLOAT_EQ(AudioMixer::Limit(sample), sample);
  float previous = AudioMixer::Limit(0.8f);
  for (float sample = 0.85f; sample < 20; sample *= 1.3f) {
    const float limited = AudioMixer::Limit(sample);
    EXPECT_GE(limited, previous);  // reaches full scale in float for large sums
    EXPECT_LE(limited, 1.0f);
    EXPECT_FLOAT_EQ(AudioMixer::Limit(-sample), -limited);
    previous = limited;
  }
}

TEST(AudioMixerTest, ClipsAtAnotherRatePlayForTheirOwnDuration) {
  AudioMixer mixer(kRate);
  mixer.Play(Constant(0.5f, 10, kRate / 2), 1);  // 10 samples at half the rate: 20 frames
  Mix(mixer, 19);
  EXPECT_EQ(mixer.voiceCount(), 1);
  Mix(mixer, 1);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

}  // namespace
}  // namespace engine
