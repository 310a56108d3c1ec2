#pragma once

#include "platform/audio/audio_device.h"
#include "platform/engine/engine_system.h"

namespace engine {

// Makes the process's audio device reachable from components (AudioSource).
class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(AudioDevice& device) : device_(device) {}

  // The system of the current engine; nullptr when there is none.
  [[nodiscard]] static AudioSystem* Find();
  [[nodiscard]] AudioDevice& device() const { return device_; }
  // Nothing is heard while the app is in the background.
  void OnApplicationPause(bool paused) override { device_.SetPaused(paused); }

 private:
  AudioDevice& device_;
};

}  // namespace engine
