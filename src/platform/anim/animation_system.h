#pragma once
// Animation, then inverse kinematics, once a frame before LateUpdate: every enabled Animator
// advances and poses its bones, then every enabled IKChain solves on top of that pose.

#include <vector>

#include "platform/engine/engine_system.h"

namespace engine {

class Animator;
class Engine;
class IKChain;

class AnimationSystem : public EngineSystem {
 public:
  // The engine's animation, installed on first use.
  static AnimationSystem& Of(Engine& engine);

  void Animate(float delta) override;

  void Register(Animator& animator);
  void Unregister(Animator& animator);
  void Register(IKChain& chain);
  void Unregister(IKChain& chain);

 private:
  std::vector<Animator*> animators_;
  std::vector<IKChain*> chains_;
};

}  // namespace engine
