#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

namespace engine {

// Plays through SDL's audio output, mixing on SDL's audio thread with our own mixer.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  // Enough to keep a run of hits from droning, too little to change what a sound is.
  static constexpr PlayVariation kPlayVariation{0.04f, 0.15f};

  // Nullptr, with the reason in `error`, when no output device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Play(AudioClipPtr clip, float volume) override;
  void SetPaused(bool paused) override;
  bool paused() const override { return paused_; }

 private:
  SdlAudioDevice() = default;
  static void Fill(void* device, unsigned char* stream, int bytes);

  std::mutex mutex_;  // guards mixer_ between the game thread and SDL's audio thread
  AudioMixer mixer_{kSampleRate, kPlayVariation};
  unsigned int deviceId_ = 0;
  bool paused_ = false;
};

}  // namespace engine
