#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class Camera;
class CameraTargetGroup;
class VirtualCamera;
class Transform;
}  // namespace engine

namespace game {

// Frames the fighter (always member 0 of the group) with the enemies that are near and a
// power-up room's chest: the field of view widens with the group's spread, the follow offset
// is written every frame, and hits shake the camera.
class CameraController : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::VirtualCamera> VirtualCamera;
  engine::Ref<engine::CameraTargetGroup> TargetGroup;  // member 0 is the fighter
  float MinZoom = 40;    // field of view at a spread of ZoomLimit or more
  float MaxZoom = 10;    // field of view with no spread
  float ZoomLimit = 50;  // world units
  glm::vec3 Offset{0, 3, 11};

  void AddTarget(engine::Transform& target);
  void RemoveTarget(engine::Transform& target);
  void RemoveAllTargets();
  // The member at `pos`, or nullptr when the group is shorter.
  [[nodiscard]] engine::Transform* GetTarget(int pos) const;
  void Shake(float duration, float strength);
  // The final blow's punch-in, written every frame by whoever plays it: 0 is none; 1 narrows
  // the lens by kPunchInShare and leans the framing toward `focus` (when it is a member).
  void PunchIn(float amount, engine::Transform* focus);
  [[nodiscard]] float punchIn() const { return punchIn_; }

  // Larger of the width and height of the members' box, starting at member 0.
  [[nodiscard]] float GetGreatestDistance() const;

  void LateUpdate() override;

  static constexpr float kPunchInShare = 0.2f;  // of the field of view, at a full punch-in
  static constexpr float kLeanWeight = 2;       // added to the focus's weight at a full punch-in

 private:
  // Gives the member `target` the weight `weight`, if it is one; later members move up.
  void Reweigh(engine::Transform& target, float weight);

  float punchIn_ = 0;
  float punchedBy_ = 1;  // the share of the zoom's lens last written
  engine::Ref<engine::Transform> punchFocus_;
};

}  // namespace game
