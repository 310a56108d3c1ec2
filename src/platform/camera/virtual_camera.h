#pragma once

#include <glm/vec3.hpp>

#include "platform/camera/camera_target_group.h"
#include "platform/camera/impulse_shake.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace engine {

// Drives a real Camera: follows a target group from `followOffset` (in the group's frame),
// keeps its own authored rotation, adds the impulse shake and hands the lens field of view
// over. The game writes the offset and the lens every frame; the rig applies them after the
// game's late update (CameraRigSystem).
class VirtualCamera : public Component {
 public:
  VirtualCamera() = default;
  // A copy starts unshaken and snaps to its target on its first update.
  VirtualCamera(const VirtualCamera& other);

  Ref<CameraTargetGroup> follow;
  Ref<Camera> output;
  glm::vec3 followOffset{0, 3, 11};
  float fieldOfView = 40;      // the lens: copied to the output camera each rig update
  float followDamping = 0.2f;  // seconds for the camera to close most of a gap; 0 is rigid
  // Framing: the offset is stretched by this much, so that a narrow lens frames the group from
  // far away (a flatter, telephoto look); and the camera turns to look at the group's centre.
  float distanceScale = 1;
  bool aimAtTarget = false;
  // Group framing: the camera backs off along its offset as far as it must to show every framed
  // member whole (a sphere of the member's radius) with this margin, in world units, around it.
  // Member 0 is framed at once, even while the camera's follow is still catching up; the others
  // as the camera eases out to them. Needs aimAtTarget.
  bool frameMembers = false;
  float framingMargin = 0.5f;

  void Shake(float duration, float strength) { shake_.Shake(duration, strength); }
  [[nodiscard]] ImpulseShake& shake() { return shake_; }

  // Where the camera would sit with no damping, no shake and no framing.
  [[nodiscard]] glm::vec3 DesiredPosition() const;
  // Moves this object and the output camera; called by the rig system.
  void UpdateRig(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // How far from `centre` along `away` (a unit vector) the camera must be to show `member`.
  [[nodiscard]] float FramingDistance(const CameraTargetGroup::Member& member, glm::vec3 centre,
                                      glm::vec3 away) const;

  ImpulseShake shake_;
  glm::vec3 followed_{0, 0, 0};  // the damped point followed, the group's centre when framing
  float framedDistance_ = 0;     // the damped distance that shows every member
  bool placed_ = false;
};

}  // namespace engine
