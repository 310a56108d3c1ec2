/*
 * Computes bone offsets from a clip's two poses and builds the shared table of clips. Sampling
 * turns the time into a fraction of the clip, the shape turns that into a weight, and the weight
 * mixes the two poses. Nothing is stored between calls, so one table can serve many animators,
 * each keeping its own time.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/physics/ragdoll_layout.h"

namespace engine {

glm::vec3 AnimationClip::Sample(const BoneMotion& motion, float seconds) const {
  // A clip without a positive duration counts as complete, which also avoids dividing by zero.
  const float progress = duration > 0.0f ? seconds / duration : 1.0f;
  float weight = 1.0f;
  switch (shape) {
    case ClipShape::Loop:
      // A raised cosine starts at 0, peaks at half a period and returns smoothly, so repeats join
      // without a jump. In Run at time 0 the left upper leg has weight 0 (-40 degrees) and the
      // right, with phase 0.5, weight 1 (35 degrees).
      weight = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * (progress + motion.phase));
      break;
    case ClipShape::Pulse:
      // Half a sine wave: Throw reaches its full pose at 0.325 s of 0.65 and is back at the first
      // pose by the end. The clamp keeps later times from swinging below zero.
      weight = std::sin(glm::pi<float>() * std::clamp(progress, 0.0f, 1.0f));
      break;
    case ClipShape::Hold: {
      const float t = std::clamp(progress, 0.0f, 1.0f);
      // Smoothstep eases in and out: a quarter of the way through, the weight is 0.0625 * 2.5,
      // about 0.16. Past the end, t stays 1 and the pose holds.
      weight = t * t * (3.0f - 2.0f * t);
      break;
    }
  }
  return glm::mix(motion.from, motion.to, weight);
}

// A motion whose two poses are equal holds a bone still, like the 12 degree lean of the spine in
// Run.
std::shared_ptr<const AnimationLibrary> StandardClips() {
  namespace b = ragdoll_bones;
  // Signs follow the rest pose: a hanging arm turned by negative x swings forward, a lower leg
  // turned by positive x bends back at the knee.
  static const auto library = std::make_shared<const AnimationLibrary>(AnimationLibrary{
      {"Idle",
       2.4f,
       ClipShape::Loop,
       {{b::kUpperArmLeft, {0, 0, -4}, {0, 0, -7}},
        {b::kUpperArmRight, {0, 0, 4}, {0, 0, 7}},
        {b::kHead, {-2, 0, 0}, {2, 0, 0}}},
       ""},
      {"Run",
       0.5f,
       ClipShape::Loop,
       {{b::kSpine, {12, 0, 0}, {12, 0, 0}},
        {b::kUpperLegLeft, {-40, 0, 0}, {35, 0, 0}},
        {b::kUpperLegRight, {-40, 0, 0}, {35, 0, 0}, 0.5f},
        {b::kLowerLegLeft, {5, 0, 0}, {70, 0, 0}, 0.25f},
        {b::kLowerLegRight, {5, 0, 0}, {70, 0, 0}, 0.75f},
        {b::kUpperArmLeft, {35, 0, 0}, {-35, 0, 0}},
        {b::kUpperArmRight, {35, 0, 0}, {-35, 0, 0}, 0.5f},
        {b::kLowerArmLeft, {-60, 0, 0}, {-60, 0, 0}},
        {b::kLowerArmRight, {-60, 0, 0}, {-60, 0, 0}}},
       ""},
      {"Dance",
       0.8f,
       ClipShape::Loop,
       {{b::kSpine, {0, 0, -12}, {0, 0, 12}},
        {b::kHead, {0, 0, 15}, {0, 0, -15}},
        {b::kUpperArmLeft, {0, 0, -150}, {0, 0, -120}},
        {b::kUpperArmRight, {0, 0, 120}, {0, 0, 150}},
        {b::kLowerArmLeft, {-20, 0, 0}, {-50, 0, 0}},
        {b::kLowerArmRight, {-50, 0, 0}, {-20, 0, 0}},
        {b::kUpperLegLeft, {0, 0, 0}, {-25, 0, 0}},
        {b::kLowerLegLeft, {0, 0, 0}, {45, 0, 0}}},
       ""},
      {"Shoot",
       0.5f,
       ClipShape::Pulse,
       {{b::kUpperArmLeft, {-80, 0, 0}, {-90, 0, 0}},
        {b::kUpperArmRight, {-80, 0, 0}, {-85, 0, 30}},
        {b::kLowerArmRight, {-10, 0, 0}, {-100, 0, 0}}},
       "Idle"},
      {"Throw",
       0.65f,
       ClipShape::Pulse,
       {{b::kUpperArmRight, {0, 0, 0}, {-165, 0, 0}},
        {b::kLowerArmRight, {0, 0, 0}, {-45, 0, 0}},
        {b::kUpperArmLeft, {0, 0, 0}, {-40, 0, 0}}},
       "Idle"},
      {"Taunt",
       1.0f,
       ClipShape::Loop,
       {{b::kUpperArmRight, {0, 0, 100}, {0, 0, 140}},
        {b::kLowerArmRight, {-30, 0, 0}, {-90, 0, 0}},
        {b::kHead, {0, 0, -10}, {0, 0, 10}}},
       ""},
      {"Fly",
       0.3f,
       ClipShape::Loop,
       {{"Wing.L", {0, 0, -40}, {0, 0, 40}},
        {"Wing.R", {0, 0, 40}, {0, 0, -40}},
        {"Torso", {-5, 0, 0}, {5, 0, 0}}},
       ""},
      {"Attack",
       0.4f,
       ClipShape::Pulse,
       {{"Torso", {0, 0, 0}, {-45, 0, 0}},
        {"Wing.L", {0, 0, -60}, {0, 0, -60}},
        {"Wing.R", {0, 0, 60}, {0, 0, 60}}},
       "Fly"},
      {"Open", 0.6f, ClipShape::Hold, {{"Lid", {0, 0, 0}, {-110, 0, 0}}}, ""},
  });
  // Built once on the first call and shared as const afterwards, so callers all get the same
  // pointer.
  return library;
}

}  // namespace engine
