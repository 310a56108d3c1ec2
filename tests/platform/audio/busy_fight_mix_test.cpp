#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/clip_synth.h"

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kBlockFrames = 512;  // what the speakers ask for at a time
constexpr PlayVariation kVariation{0.04f, 0.15f, 0x2545f491u};

struct Cue {
  double seconds;
  AudioClipPtr clip;
  float volume;
};

// Four seconds of a crowded fight: blows landing in quick runs, parries (once in a flurry), arrows,
// bombs thrown and two going off, hearts picked up, a reward, then the taps, the upgrade and the
// jingles that follow a fight, at the levels the game plays them.
std::vector<Cue> BusyFight(const StandardSounds& sounds) {
  std::vector<Cue> cues;
  for (int i = 0; i < 40; ++i) cues.push_back({0.05 + 0.09 * i, sounds.impact, 0.75f});
  // Blades grinding: more parries at once than one clip has voices, so the oldest are stolen.
  for (int i = 0; i < 8; ++i) cues.push_back({1.6 + 0.03 * i, sounds.clash, 0.25f});
  for (int i = 0; i < 24; ++i) cues.push_back({0.02 + 0.15 * i, sounds.clash, 0.25f});
  for (int i = 0; i < 8; ++i) cues.push_back({0.1 + 0.45 * i, sounds.shootArrow, 0.75f});
  for (int i = 0; i < 6; ++i) cues.push_back({0.3 + 0.6 * i, sounds.throwBomb, 0.45f});
  cues.push_back({0.8, sounds.explode, 0.35f});
  cues.push_back({0.85, sounds.explode, 0.35f});
  for (int i = 0; i < 3; ++i) cues.push_back({1.2 + 1.0 * i, sounds.collectHeart, 0.5f});
  cues.push_back({2.5, sounds.lose, 0.5f});
  cues.push_back({3.0, sounds.collectMoney, 0.5f});
  for (int i = 0; i < 6; ++i) cues.push_back({3.3 + 0.03 * i, sounds.button, 0.3f});
  cues.push_back({3.4, sounds.upgrade, 0.45f});
  cues.push_back({3.6, sounds.win, 0.5f});
  std::stable_sort(cues.begin(), cues.end(),
                   [](const Cue& a, const Cue& b) { return a.seconds < b.seconds; });
  return cues;
}

struct Rendered {
  std::vector<float> stereo;
  // Frames at which a voice began or, one frame after its last sample, fell silent: where a
  // click would be heard.
  std::vector<std::size_t> edges;
};

// Mixes as the speakers would, starting each cue at the block it falls in. Frames are mixed one
// at a time so that the frame where each voice ends is known.
Rendered Render(const std::vector<Cue>& cues, double seconds) {
  AudioMixer mixer(kRate, kVariation);
  Rendered out;
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  out.stereo.resize(frames * 2);
  std::size_t next = 0;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double now = static_cast<double>(frame - frame % kBlockFrames) / kRate;
    for (; next < cues.size() && cues[next].seconds <= now; ++next) {
      mixer.Play(cues[next].clip, cues[next].volume);
      out.edges.push_back(frame);
    }
    const int before = mixer.voiceCount();
    mixer.Mix(std::span<float>(out.stereo).subspan(frame * 2, 2));
    for (int ended = mixer.voiceCount(); ended < before; ++ended) out.edges.push_back(frame + 1);
  }
  return out;
}

void WriteFloatWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
  const auto put32 = [](std::ofstream& out, std::uint32_t v) {
    out.write(reinterpret_cast<const char*>(&v), 4);
  };
  const auto put16 = [](std::ofstream& out, std::uint16_t v) {
    out.write(reinterpret_cast<const char*>(&v), 2);
  };
  const auto bytes = static_cast<std::uint32_t>(stereo.size() * sizeof(float));
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 3);  // IEEE float
  put16(out, 2);
  put32(out, kRate);
  put32(out, kRate * 2 * sizeof(float));
  put16(out, 2 * sizeof(float));
  put16(out, 32);
  out.write("data", 4);
  put32(out, bytes);
  out.write(reinterpret_cast<const char*>(stereo.data()), bytes);
}

// Where the renders go to be listened to: RIPOSTE_WAV_DIR if set, else the test's temporary folder.
std::filesystem::path WavFolder() {
  const char* folder = std::getenv("RIPOSTE_WAV_DIR");
  return folder ? std::filesystem::path(folder) : std::filesystem::path(::testing::TempDir());
}

float Peak(const std::vector<float>& stereo) {
  float peak = 0;
  for (float sample : stereo) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The largest change from one frame to the next within [from, to).
float LargestJump(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
  float largest = 0;
  for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame) {
    largest = std::max(largest, std::abs(stereo[frame * 2] - stereo[frame * 2 - 2]));
  }
  return largest;
}

TEST(BusyFightMixTest, ACrowdedFightStaysBelowFullScaleAndIsWrittenToAWav) {
  const StandardSounds sounds = SynthesiseStandardSounds(kRate);
  const Rendered mix = Render(BusyFight(sounds), 5.5);
  const std::vector<float>& stereo = mix.stereo;
  ASSERT_TRUE(std::all_of(stereo.begin(), stereo.end(), [](float s) { return std::isfinite(s); }));
  const float peak = Peak(stereo);
  EXPECT_LT(peak, 1.0f);
  EXPECT_GT(peak, 0.3f);  // and it is a fight, not silence

  const std::filesystem::path path = WavFolder() / "busy_fight.wav";
  WriteFloatWav(path, stereo);
  EXPECT_EQ(std::filesystem::file_size(path), 44 + stereo.size() * sizeof(float));
  std::printf("busy fight: %s, peak %.5f, largest frame step %.4f\n", path.string().c_str(), peak,
              LargestJump(stereo, 0, stereo.size() / 2));
}

// Where a voice starts or stops, the mix may step no further than the voices already move it in
// the millisecond either side: a clip edge that is not at silence, or a stolen voice cut dead,
// stands out as a step above that motion.
TEST(BusyFightMixTest, NoVoiceStartsOrStopsWithAStepInACrowdedFight) {
  constexpr std::size_t kAround = 48;  // a millisecond of the mix's own motion
  constexpr std::size_t kEdge = 2;     // the frames where the step would be
  constexpr float kAllowedStep = 0.02f;
  const StandardSounds sounds = SynthesiseStandardSounds(kRate);
  const Rendered mix = Render(BusyFight(sounds), 5.5);
  const std::size_t frames = mix.stereo.size() / 2;
  ASSERT_EQ(mix.edges.size(), 2 * BusyFight(sounds).size());  // every voice began and ended
  float worst = 0;
  for (std::size_t edge : mix.edges) {
    if (edge < kAround || edge + kEdge + kAround > frames) continue;
    const float motion = std::max(LargestJump(mix.stereo, edge - kAround, edge),
                                  LargestJump(mix.stereo, edge + kEdge, edge + kEdge + kAround));
    const float step = LargestJump(mix.stereo, edge, edge + kEdge);
    worst = std::max(worst, step - motion);
    EXPECT_LT(step, motion + kAllowedStep) << "at frame " << edge;
  }
  std::printf("busy fight: %zu voice edges, largest step above the mix's motion %.4f\n",
              mix.edges.size(), worst);
}

// A clip's edges are where clicks come from: the first frame it sounds and the frame after it
// ends must both be near silence, whatever the per-play variation did to its rate.
TEST(BusyFightMixTest, EveryClipStartsAndEndsWithoutAClick) {
  const StandardSounds sounds = SynthesiseStandardSounds(kRate);
  for (const AudioClipPtr& clip : {sounds.clash, sounds.impact, sounds.explode, sounds.shootArrow,
                                   sounds.collectMoney, sounds.throwBomb, sounds.collectHeart,
                                   sounds.upgrade, sounds.button, sounds.win, sounds.lose}) {
    const std::vector<float> stereo =
        Render({{0.0, clip, 1.0f}}, clip->seconds() * 1.1 + 0.01).stereo;
    WriteFloatWav(WavFolder() / (clip->name + ".wav"), stereo);
    std::size_t last = stereo.size() / 2;
    while (last > 0 && stereo[last * 2 - 2] == 0) --last;
    EXPECT_LT(std::abs(stereo[0]), 0.01f) << clip->name;
    EXPECT_LT(LargestJump(stereo, 0, 8), 0.1f) << clip->name << " starts with a jump";
    EXPECT_LT(std::abs(stereo[last * 2 - 2]), 0.01f) << clip->name << " ends on a step";
  }
}

}  // namespace
}  // namespace engine
