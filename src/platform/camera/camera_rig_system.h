#pragma once

#include <vector>

#include "platform/engine/engine_system.h"

namespace engine {

class VirtualCamera;

// Moves every enabled virtual camera after the game's late update, so that the follow offset and
// lens the game wrote this frame reach the real cameras before the frame is drawn.
class CameraRigSystem final : public EngineSystem {
 public:
  // The system of the current engine; nullptr when there is none.
  [[nodiscard]] static CameraRigSystem* Find();
  static void Track(VirtualCamera& camera);
  static void Untrack(VirtualCamera& camera);

  void AfterLateUpdate(float delta) override;

 private:
  std::vector<VirtualCamera*> cameras_;
};

}  // namespace engine
