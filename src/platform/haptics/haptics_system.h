#pragma once

#include "platform/engine/engine_system.h"
#include "platform/haptics/haptics.h"

namespace engine {

// Makes the process's haptics reachable from components, as AudioSystem does for sound.
class HapticsSystem final : public EngineSystem {
 public:
  explicit HapticsSystem(Haptics& haptics) : haptics_(haptics) {}

  // The system of the current engine; nullptr when there is none.
  [[nodiscard]] static HapticsSystem* Find();
  [[nodiscard]] Haptics& haptics() const { return haptics_; }

 private:
  Haptics& haptics_;
};

}  // namespace engine
