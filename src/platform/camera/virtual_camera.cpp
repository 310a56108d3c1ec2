/*
 * Places the camera once per rig update. UpdateRig moves the group first, eases followed_ towards
 * the group's centre when framing or towards the offset position otherwise, backs off by the
 * distance FramingDistance asks for, adds the shake and passes the result to the output camera.
 * placed_ separates the first update, which snaps, from later ones, which ease. Enabling and
 * disabling register and unregister the camera with CameraRigSystem.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/camera/camera_rig_system.h"
#include "platform/engine/game_object.h"

namespace engine {

// The shake and the damped state are left out on purpose of the list and keep their initial
// values; a new authored field must be added here, or copies lose it.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Component(other),
      follow(other.follow),
      output(other.output),
      followOffset(other.followOffset),
      fieldOfView(other.fieldOfView),
      followDamping(other.followDamping),
      distanceScale(other.distanceScale),
      aimAtTarget(other.aimAtTarget),
      frameMembers(other.frameMembers),
      framingMargin(other.framingMargin) {}

void VirtualCamera::OnEnable() {
  CameraRigSystem::Track(*this);
}
void VirtualCamera::OnDisable() {
  CameraRigSystem::Untrack(*this);
  // Without this the camera would glide in from where it stood when it was disabled.
  placed_ = false;
}

glm::vec3 VirtualCamera::DesiredPosition() const {
  const CameraTargetGroup* group = follow.get();
  if (group == nullptr) return transform().position();
  return group->transform().position() +
         group->transform().rotation() * (followOffset * distanceScale);
}

// Takes the larger of the distances that fit the member's sphere across and up the view. With a 90
// degree lens, aspect 1, a member 2 to the side and a reach of 1.5, that is 3.5; if the member
// also stands 1 towards the camera, 4.5.
float VirtualCamera::FramingDistance(const CameraTargetGroup::Member& member, glm::vec3 centre,
                                     glm::vec3 away) const {
  const Camera* camera = output.get();
  const float aspect =
      camera && camera->pixelHeight() > 0
          ? static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight())
          : 1.0f;
  const float tanHalfHeight = std::tan(glm::radians(fieldOfView) / 2);
  const float tanHalfWidth = tanHalfHeight * aspect;
  const glm::quat look = LookRotation(-away);
  const glm::vec3 offset = member.target->position() - centre;
  const float across = std::abs(glm::dot(offset, look * glm::vec3(1, 0, 0)));
  const float upDown = std::abs(glm::dot(offset, look * glm::vec3(0, 1, 0)));
  const float reach = member.radius + framingMargin;
  // The member's depth in front of the camera is the distance less its offset towards it.
  return glm::dot(offset, away) +
         std::max((across + reach) / tanHalfWidth, (upDown + reach) / tanHalfHeight);
}

void VirtualCamera::UpdateRig(float delta) {
  CameraTargetGroup* group = follow.get();
  // Must come before the group's position is read below, or the camera would follow last update's
  // centre.
  if (group) group->UpdatePlacement();
  const bool framing = frameMembers && aimAtTarget && group;
  // Framing follows the group's centre and stands off from it; otherwise the camera follows
  // its offset position.
  const glm::vec3 desired = framing ? group->transform().position() : DesiredPosition();
  const float ease = followDamping <= 0 ? 1 : 1 - std::exp(-delta / followDamping);
  if (!placed_) {
    followed_ = desired;
  } else {
    // Exponential approach: frame-rate independent, closes 95 % of a gap in 3 damping times.
    followed_ += (desired - followed_) * ease;
  }
  glm::vec3 position = followed_;
  glm::vec3 lookAt = group ? group->transform().position() : followed_;
  if (framing) {
    const glm::vec3 stand = group->transform().rotation() * (followOffset * distanceScale);
    const float base = glm::length(stand);
    const glm::vec3 away = base > 0 ? stand / base : glm::vec3(0, 0, -1);
    float everyone = base;
    float first = base;
    for (const CameraTargetGroup::Member& member : group->members()) {
      if (!group->Framed(member)) continue;
      const float needed = FramingDistance(member, followed_, away);
      everyone = std::max(everyone, needed);
      // Compares addresses, so the loop variable has to stay a reference.
      if (&member == &group->members().front()) first = std::max(first, needed);
    }
    // Out quickly, so that a member that joins shows whole at once; back in at the follow's pace.
    const float outwards = followDamping <= 0 ? 1 : 1 - std::exp(-delta * 4 / followDamping);
    // With damping 0.2 and a delta of 0.05, ease is 1 - e^-0.25, about 0.22, while outwards is 1 -
    // e^-1, about 0.63.
    const float pace = everyone > framedDistance_ ? outwards : ease;
    framedDistance_ = placed_ ? framedDistance_ + (everyone - framedDistance_) * pace : everyone;
    // first is not damped, so the distance never drops below what member 0 needs.
    position = followed_ + away * std::max(first, framedDistance_);
    lookAt = followed_;
  }
  placed_ = true;
  shake_.Advance(delta);
  transform().SetPosition(position + shake_.Offset());
  // Aims from the unshaken position, so a shake shifts the camera without turning it.
  if (aimAtTarget && group) transform().SetRotation(LookRotation(lookAt - position));
  if (Camera* camera = output.get()) {
    // The output may sit on this very object, which is already placed.
    if (&camera->transform() != &transform()) {
      camera->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    }
    camera->fieldOfView = fieldOfView;
  }
}

}  // namespace engine
