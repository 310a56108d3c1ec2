/*
 * Keeps the lists of enabled animators and chains and steps them once a frame. The components add
 * and remove themselves as they are enabled and disabled. The lists hold plain pointers, so a
 * component must unregister before it is destroyed.
 */
#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(Engine& engine) {
  if (AnimationSystem* installed = engine.GetSystem<AnimationSystem>()) return *installed;
  return engine.AddSystem<AnimationSystem>();
}

void AnimationSystem::Animate(float delta) {
  // By index, so the lists stay safe to walk even if a component is switched meanwhile.
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->Advance(delta);
  // Chains go second because they start from the joint positions the animators have just written.
  for (std::size_t i = 0; i < chains_.size(); ++i) chains_[i]->Solve();
}

void AnimationSystem::Register(Animator& animator) {
  animators_.push_back(&animator);
}
void AnimationSystem::Unregister(Animator& animator) {
  std::erase(animators_, &animator);
}
void AnimationSystem::Register(IKChain& chain) {
  chains_.push_back(&chain);
}
void AnimationSystem::Unregister(IKChain& chain) {
  std::erase(chains_, &chain);
}

}  // namespace engine
