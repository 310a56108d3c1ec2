/*
 * Holds pointers to the tracked virtual cameras and updates them in the order they were added. It
 * does not own them, so a camera must be untracked before it is destroyed.
 */
#include "platform/camera/camera_rig_system.h"

#include <algorithm>

#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"

namespace engine {

CameraRigSystem* CameraRigSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<CameraRigSystem>() : nullptr;
}

void CameraRigSystem::Track(VirtualCamera& camera) {
  CameraRigSystem* system = Find();
  // A camera listed twice would be updated twice per frame.
  if (system && std::find(system->cameras_.begin(), system->cameras_.end(), &camera) ==
                    system->cameras_.end()) {
    system->cameras_.push_back(&camera);
  }
}

void CameraRigSystem::Untrack(VirtualCamera& camera) {
  if (CameraRigSystem* system = Find()) std::erase(system->cameras_, &camera);
}

void CameraRigSystem::AfterLateUpdate(float delta) {
  // UpdateRig must not track or untrack cameras, as changing the list would invalidate this loop.
  for (VirtualCamera* camera : cameras_) camera->UpdateRig(delta);
}

}  // namespace engine
