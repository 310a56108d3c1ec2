#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/camera/camera_rig_system.h"
#include "platform/engine/game_object.h"

namespace engine {

VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Component(other),
      follow(other.follow),
      output(other.output),
      followOffset(other.followOffset),
      fieldOfView(other.fieldOfView),
      followDamping(other.followDamping),
      distanceScale(other.distanceScale),
      aimAtTarget(other.aimAtTarget) {}

void VirtualCamera::OnEnable() {
  CameraRigSystem::Track(*this);
}
void VirtualCamera::OnDisable() {
  CameraRigSystem::Untrack(*this);
  placed_ = false;
}

glm::vec3 VirtualCamera::DesiredPosition() const {
  const CameraTargetGroup* group = follow.get();
  if (group == nullptr) return transform().position();
  return group->transform().position() +
         group->transform().rotation() * (followOffset * distanceScale);
}

void VirtualCamera::UpdateRig(float delta) {
  CameraTargetGroup* group = follow.get();
  if (group) group->UpdatePlacement();
  const glm::vec3 desired = DesiredPosition();
  if (!placed_ || followDamping <= 0) {
    followed_ = desired;
    placed_ = true;
  } else {
    // Exponential approach: frame-rate independent, closes 95 % of a gap in 3 damping times.
    followed_ += (desired - followed_) * (1 - std::exp(-delta / followDamping));
  }
  shake_.Advance(delta);
  transform().SetPosition(followed_ + shake_.Offset());
  if (aimAtTarget && group) {
    transform().SetRotation(LookRotation(group->transform().position() - followed_));
  }
  if (Camera* camera = output.get()) {
    if (&camera->transform() != &transform()) {
      camera->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    }
    camera->fieldOfView = fieldOfView;
  }
}

}  // namespace engine
