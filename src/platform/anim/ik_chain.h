#pragma once
// An inverse-kinematics chain: bones in order from the root (a shoulder) to the end effector
// (a weapon tip), which may sit below the last real bone through rigid offsets (hand, weapon).
// Each frame, after animation, it turns the bones so the end effector reaches the target.
// While enabled its bones' rigid bodies are driven, not simulated: they follow the solved pose
// and push what they touch. Disabled, it lets go and an arm goes limp under physics.

#include <vector>

#include "platform/anim/ik_solver.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {

class AnimationSystem;
class Rigidbody;
class Transform;

class IKChain : public Component {
 public:
  Ref<Transform> target;
  IKSettings settings;

  IKChain() = default;
  IKChain(const IKChain& other);

  void ClearBones();
  void AddBone(Transform& bone);
  [[nodiscard]] const std::vector<Ref<Transform>>& bones() const { return bones_; }

  // Solves towards the target and poses the bones; the AnimationSystem calls it once a frame.
  void Solve();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Drive(Transform& bone);
  void ReleaseAll();

  AnimationSystem* system_ = nullptr;
  std::vector<Ref<Transform>> bones_;
  std::vector<Ref<Rigidbody>> driven_;
};

}  // namespace engine
