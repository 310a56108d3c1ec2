/*
 * Follows a one-shot from an AudioSource component through the engine's AudioSystem to a device. A
 * recording fake shows which clip and volume arrive, one test leaves the system out, and the last
 * opens real SDL output.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/engine/engine.h"
#include "support/fakes/recording_audio_device.h"

namespace engine {
namespace {

using test_support::RecordingAudioDevice;

AudioClipPtr Clip(std::string name) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), 48000, {0.5f, 0.5f}});
}

TEST(AudioSourceTest, OneShotsReachTheDeviceAtTheSourceVolume) {
  Engine engine;
  RecordingAudioDevice device;
  engine.AddSystem<AudioSystem>(device);
  AudioSource& source = CreateGameObject("SoundMgr").AddComponent<AudioSource>();
  source.volume = 0.25f;
  source.PlayOneShot(Clip("ClashSound"));
  // Changed between the plays to show that each one-shot takes the source volume current at its
  // own call. The second arrives at 0.75 * 0.5 = 0.375, the first at 0.25 with no scale given.
  source.volume = 0.75f;
  source.PlayOneShot(Clip("ImpactSound"), 0.5f);
  ASSERT_EQ(device.played.size(), 2u);
  EXPECT_EQ(device.played[0].clip, "ClashSound");
  EXPECT_FLOAT_EQ(device.played[0].volume, 0.25f);
  EXPECT_EQ(device.played[1].clip, "ImpactSound");
  EXPECT_FLOAT_EQ(device.played[1].volume, 0.375f);
  device.SetPaused(true);
  EXPECT_TRUE(device.paused());
}

TEST(AudioSourceTest, WithoutAnAudioSystemPlayingDoesNothing) {
  Engine engine;
  AudioSource& source = CreateGameObject("SoundMgr").AddComponent<AudioSource>();
  source.PlayOneShot(Clip("ClashSound"));  // headless: no device, no crash
}

TEST(AudioSourceTest, SdlDeviceOpensPlaysAndPauses) {
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&error);
  // A machine with no sound output skips the test instead of failing it.
  if (!device) GTEST_SKIP() << "no audio output: " << error;
  device->Play(Clip("ClashSound"), 1);
  device->SetPaused(true);
  EXPECT_TRUE(device->paused());
  device->SetPaused(false);
  EXPECT_FALSE(device->paused());
}

}  // namespace
}  // namespace engine
