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

 private:
  AudioDevice& device_;
};

}  // namespace engine
