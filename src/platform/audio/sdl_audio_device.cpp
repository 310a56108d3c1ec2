/*
 * Opens an SDL output whose callback pulls blocks from the mixer on the audio thread, while Play
 * adds voices from the caller's thread. Both hold the same mutex, since the mixer has no locking
 * of its own.
 */
#include "platform/audio/sdl_audio_device.h"

#include <span>

#include <SDL2/SDL.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 512;  // about 10 ms: hits must sound when they land
  wanted.callback = &SdlAudioDevice::Fill;
  // SDL keeps this raw pointer, so the device must stay at one address while the output is open.
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // The final 0 allows no format changes, so SDL converts if needed and Fill can rely on stereo
  // floats at kSampleRate.
  device->deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->deviceId_ == 0) {
    *error = std::string("audio output: ") + SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; nothing plays until this call.
  SDL_PauseAudioDevice(device->deviceId_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing here stops the callback before the mixer and mutex are destroyed.
  if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);
}

void SdlAudioDevice::Fill(void* device, unsigned char* stream, int bytes) {
  auto& self = *static_cast<SdlAudioDevice*>(device);
  const std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
  std::lock_guard lock(self.mutex_);
  self.mixer_.Mix(out);
}

void SdlAudioDevice::Play(AudioClipPtr clip, float volume) {
  std::lock_guard lock(mutex_);
  mixer_.Play(std::move(clip), volume);
}

void SdlAudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  SDL_PauseAudioDevice(deviceId_, paused ? 1 : 0);
}

}  // namespace engine
