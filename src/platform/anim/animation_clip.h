#pragma once
// Procedural animation clips: each state is a few bones swinging between two poses. No skinned
// meshes or keyframe files: our bodies are rigid parts on bones, and these poses are enough to
// read as running, dancing, shooting or throwing.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class ClipShape {
  Loop,   // from -> to -> from, over and over
  Pulse,  // from -> to -> from once, then the clip's next state
  Hold,   // from -> to once, then stays (a chest that opens)
};

// Euler degrees added to the bone's rest rotation (applied z, then x, then y).
struct BoneMotion {
  std::string bone;
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  float phase = 0.0f;  // fraction of the clip, for a loop: the left leg half a stride behind
};

struct AnimationClip {
  std::string state;
  float duration = 1.0f;  // seconds; a loop's period
  ClipShape shape = ClipShape::Loop;
  std::vector<BoneMotion> motions;
  std::string next;  // where a pulse goes when it ends; empty: stay on its last pose

  // The motion's offset at `seconds` into the clip.
  [[nodiscard]] glm::vec3 Sample(const BoneMotion& motion, float seconds) const;
  [[nodiscard]] bool finished(float seconds) const {
    return shape != ClipShape::Loop && seconds >= duration;
  }
};

using AnimationLibrary = std::vector<AnimationClip>;

// The states the game plays, on the bone names of the ragdoll layout plus "Lid" (a chest) and
// "Wing.L", "Wing.R", "Torso" (a flying creature): "Idle", "Run", "Dance", "Shoot", "Throw",
// "Taunt", "Fly", "Attack" and "Open". Shoot and Throw return to Idle, Attack to Fly.
[[nodiscard]] std::shared_ptr<const AnimationLibrary> StandardClips();

}  // namespace engine
