#pragma once
// Plays named states on the bones below its object. Play restarts a state; the pose blends from
// wherever the bones were over crossFade seconds. A state that ends moves on to its clip's next
// state. While disabled the animator leaves the bones alone (a freed ragdoll falls as physics
// decides). Only bones that some clip of `states` moves are ever written, so a bone the game
// poses itself (an archer's aiming spine) stays the game's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/animation_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {

class AnimationSystem;
class Transform;

class Animator : public Component {
 public:
  std::shared_ptr<const AnimationLibrary> library = StandardClips();
  std::vector<std::string> states;    // the library's states this body has; empty: all of them
  std::string defaultState = "Idle";  // played when first enabled; empty: none
  float crossFade = 0.15f;            // seconds

  Animator() = default;
  Animator(const Animator& other);

  // Restarts the named state. An unknown name is logged and changes nothing.
  void Play(std::string_view state);
  [[nodiscard]] const std::string& currentState() const;

  // Advances and poses the bones; the AnimationSystem calls it once a frame.
  void Advance(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Channel {
    std::string bone;
    Ref<Transform> transform;
    glm::quat rest{1, 0, 0, 0};
    glm::quat fadeFrom{1, 0, 0, 0};
  };

  const AnimationClip* FindClip(std::string_view state) const;
  void BindBones();

  AnimationSystem* system_ = nullptr;
  std::vector<Channel> channels_;
  std::shared_ptr<const AnimationLibrary> playing_;  // keeps clip_ alive if library is replaced
  const AnimationClip* clip_ = nullptr;
  float time_ = 0.0f;
  float fade_ = 0.0f;  // seconds since the last Play
  // What the channels were bound for: authoring after AddComponent rebinds.
  std::shared_ptr<const AnimationLibrary> boundLibrary_;
  std::vector<std::string> boundStates_;
  bool bound_ = false;
};

}  // namespace engine
