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

// Four seconds of a crowded fight: blows landing in quick runs, parries, arrows, two bombs and
// a reward, at the levels the game plays them.
std::vector<Cue> BusyFight(const StandardSounds& sounds) {
  std::vector<Cue> cues;
  for (int i = 0; i < 40; ++i) cues.push_back({0.05 + 0.09 * i, sounds.impact, 0.75f});
  for (int i = 0; i < 24; ++i) cues.push_back({0.02 + 0.15 * i, sounds.clash, 0.25f});
  for (int i = 0; i < 8; ++i) cues.push_back({0.1 + 0.45 * i, sounds.shootArrow, 0.75f});
  cues.push_back({0.8, sounds.explode, 0.35f});
  cues.push_back({0.85, sounds.explode, 0.35f});
  cues.push_back({3.0, sounds.collectMoney, 0.5f});
  std::stable_sort(cues.begin(), cues.end(),
                   [](const Cue& a, const Cue& b) { return a.seconds < b.seconds; });
  return cues;
}

// Mixes block by block as the speakers would, starting each cue at the block it falls in.
std::vector<float> Render(const std::vector<Cue>& cues, double seconds) {
  AudioMixer mixer(kRate, kVariation);
  std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
  std::size_t next = 0;
  for (std::size_t start = 0; start < stereo.size(); start += kBlockFrames * 2) {
    const double now = static_cast<double>(start / 2) / kRate;
    for (; next < cues.size() && cues[next].seconds <= now; ++next) {
      mixer.Play(cues[next].clip, cues[next].volume);
    }
    const std::size_t length = std::min<std::size_t>(kBlockFrames * 2, stereo.size() - start);
    mixer.Mix(std::span<float>(stereo).subspan(start, length));
  }
  return stereo;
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
  const std::vector<float> stereo = Render(BusyFight(sounds), 4.5);
  ASSERT_TRUE(std::all_of(stereo.begin(), stereo.end(), [](float s) { return std::isfinite(s); }));
  const float peak = Peak(stereo);
  EXPECT_LT(peak, 1.0f);
  EXPECT_GT(peak, 0.3f);  // and it is a fight, not silence

  const char* folder = std::getenv("RIPOSTE_WAV_DIR");
  const std::filesystem::path path =
      std::filesystem::path(folder ? folder : ::testing::TempDir()) / "busy_fight.wav";
  WriteFloatWav(path, stereo);
  EXPECT_EQ(std::filesystem::file_size(path), 44 + stereo.size() * sizeof(float));
  std::printf("busy fight: %s, peak %.4f, largest frame step %.4f\n", path.string().c_str(), peak,
              LargestJump(stereo, 0, stereo.size() / 2));
}

// A clip's edges are where clicks come from: the first frame it sounds and the frame after it
// ends must both be near silence, whatever the per-play variation did to its rate.
TEST(BusyFightMixTest, EveryClipStartsAndEndsWithoutAClick) {
  const StandardSounds sounds = SynthesiseStandardSounds(kRate);
  for (const AudioClipPtr& clip :
       {sounds.clash, sounds.impact, sounds.explode, sounds.shootArrow, sounds.collectMoney}) {
    const std::vector<float> stereo = Render({{0.0, clip, 1.0f}}, clip->seconds() * 1.1 + 0.01);
    std::size_t last = stereo.size() / 2;
    while (last > 0 && stereo[last * 2 - 2] == 0) --last;
    EXPECT_LT(std::abs(stereo[0]), 0.01f) << clip->name;
    EXPECT_LT(LargestJump(stereo, 0, 8), 0.1f) << clip->name << " starts with a jump";
    EXPECT_LT(std::abs(stereo[last * 2 - 2]), 0.01f) << clip->name << " ends on a step";
  }
}

}  // namespace
}  // namespace engine
