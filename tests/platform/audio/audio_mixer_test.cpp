/*
 * Drives AudioMixer without a device: clips are queued with Play, and each Mix call moves time on
 * by the frames it renders, so the order of the calls is the timeline. Flat clips make the
 * expected output simple arithmetic, level times volume summed over the voices. The tests cover
 * voice lifetime, limiting, resampling, the voice limit per clip with its fade, and seeded
 * variation.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A low rate keeps the sums short: one frame is one millisecond.
constexpr int kRate = 1000;

AudioClipPtr Constant(float level, int length, int sampleRate = kRate) {
  return std::make_shared<const AudioClip>(
      AudioClip{"constant", sampleRate, std::vector<float>(length, level)});
}

// Returns interleaved stereo, so frame n starts at index 2n. The buffer is filled with -9
// beforehand, so a sample the mixer fails to write shows up as an absurd level.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
  mixer.Mix(out);
  return out;
}

TEST(AudioMixerTest, OneShotsOverlapAndEachKeepsItsVolume) {
  AudioMixer mixer(kRate);
  // Four frames long: two sound alone here, and the other two overlap the next clip, giving 0.5 *
  // 0.5 + 0.5 * 1 = 0.75.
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
  // Clamped to volume 0, yet it still takes a voice. The null and zero-length clips below take
  // none, hence a count of 2 and a sum of 0.25 + 0.
  mixer.Play(Constant(0.25f, 2), -1.0f);
  mixer.Play(nullptr, 1);
  mixer.Play(Constant(1, 0), 1);
  EXPECT_EQ(mixer.voiceCount(), 2);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.25f);
}

TEST(AudioMixerTest, ManyLoudVoicesStayWithinFullScale) {
  AudioMixer mixer(kRate);
  // Each call makes a separate clip, so the limit per clip does not apply and the raw sum is 12 *
  // 0.9 = 10.8.
  for (int i = 0; i < 12; ++i) mixer.Play(Constant(0.9f, 8), 1);
  for (float sample : Mix(mixer, 8)) {
    EXPECT_LE(sample, 1.0f);
    EXPECT_GT(sample, 0.95f);
  }
}

TEST(AudioMixerTest, LimiterLeavesQuietSignalsAloneAndIsMonotonic) {
  // Up to 0.8 the limiter must return its input unchanged; the loop below starts just above that.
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
  // Nineteen frames cover 9.5 of the 10 source samples, so the voice must last exactly one frame
  // more.
  Mix(mixer, 19);
  EXPECT_EQ(mixer.voiceCount(), 1);
  Mix(mixer, 1);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

// A clip that rises from silence over `rise` samples and then holds `level`.
AudioClipPtr Swell(float level, int rise, int length) {
  std::vector<float> samples(static_cast<std::size_t>(length), level);
  // With level 0.1 and rise 20, sample 0 is 0, sample 10 is 0.05 and sample 20 is the first at
  // full level. The rise must not exceed the length, as the writes are unchecked.
  for (int i = 0; i < rise; ++i) samples[static_cast<std::size_t>(i)] = level * i / rise;
  return std::make_shared<const AudioClip>(AudioClip{"swell", kRate, std::move(samples)});
}

// Compares the left channel only, frame by frame; fewer than two frames give 0.
float LargestJump(const std::vector<float>& stereo) {
  float largest = 0;
  for (std::size_t i = 2; i < stereo.size(); i += 2) {
    largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
  }
  return largest;
}

TEST(AudioMixerTest, OneClipNeverSoundsWithMoreThanItsVoiceLimit) {
  AudioMixer mixer(kRate);
  const AudioClipPtr clip = Constant(0.1f, 100);
  for (int i = 0; i < 2 * AudioMixer::kVoicesPerClip; ++i) mixer.Play(clip, 1);
  Mix(mixer, 10);  // the stolen voices have faded out
  EXPECT_EQ(mixer.voiceCount(), AudioMixer::kVoicesPerClip);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.1f * AudioMixer::kVoicesPerClip, 1e-5);

  mixer.Play(Constant(0.1f, 100), 1);  // another clip has voices of its own
  EXPECT_EQ(mixer.voiceCount(), AudioMixer::kVoicesPerClip + 1);
}

TEST(AudioMixerTest, AStolenVoiceFadesOutInsteadOfStoppingDead) {
  AudioMixer mixer(kRate);
  const AudioClipPtr clip = Swell(0.1f, 20, 200);
  for (int i = 0; i < AudioMixer::kVoicesPerClip; ++i) mixer.Play(clip, 1);
  const std::vector<float> held = Mix(mixer, 30);  // every voice holds its level
  mixer.Play(clip, 1);
  // The oldest voice leaves over the fade (5 frames here) while the new one swells in.
  std::vector<float> around = Mix(mixer, 30);
  // Puts the last frame of the held block in front, so that a step right at the boundary between
  // the two blocks is measured too.
  around.insert(around.begin(), held.end() - 2, held.end());
  // A voice cut dead would step by its whole 0.1, while a fade over 5 frames moves about 0.02 a
  // frame.
  EXPECT_LT(LargestJump(around), 0.03f);
}

TEST(AudioMixerTest, VariationStraysWithinItsBoundsAndRepeatsForTheSameSeed) {
  const PlayVariation variation{0.05f, 0.2f, 7};
  // Builds a new mixer per run, so both runs start from the same seed and must give identical
  // levels.
  const auto levels = [&] {
    AudioMixer mixer(kRate, variation);
    std::vector<float> firstFrames;
    for (int i = 0; i < 20; ++i) {
      mixer.Play(Constant(0.5f, 1), 1);
      firstFrames.push_back(Mix(mixer, 1)[0]);
      // Lets the voice run out before the next play, so each recorded level belongs to a single
      // play.
      Mix(mixer, 2);
    }
    return firstFrames;
  };
  const std::vector<float> first = levels();
  EXPECT_EQ(first, levels());
  EXPECT_GT(
      *std::max_element(first.begin(), first.end()) - *std::min_element(first.begin(), first.end()),
      0.02f);  // repeated plays differ
  for (float level : first) {
    EXPECT_LE(level, 0.5f);
    // Variation may only lower the volume, by at most this fraction; the small slack absorbs
    // rounding.
    EXPECT_GE(level, 0.5f * (1 - variation.volume) - 1e-6f);
  }
}

}  // namespace
}  // namespace engine
