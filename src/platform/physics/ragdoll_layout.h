#pragma once
// The shape of a ragdoll, worked out from a body template's few parameters: which bones, where
// they sit in the rest pose, their colliders and masses, and the joints between them with their
// limits. Pure data; RagdollBuilder turns it into scene objects and the benchmark into bare
// Bullet bodies.
//
// Rest pose: standing, arms hanging, facing +z with the body's left side at -x. Positions are
// relative to the pelvis bone's origin, which is the ragdoll root; each bone's origin is its joint
// with the parent (hip, knee, shoulder...).

#include <string>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

struct LimbSize {
  float radius;
  float length;  // end to end, caps included
};

struct RagdollParams {
  glm::vec3 pelvisHalfExtents{0.16f, 0.1f, 0.1f};
  glm::vec3 spineHalfExtents{0.15f, 0.18f, 0.09f};
  float headRadius = 0.13f;
  LimbSize upperArm{0.05f, 0.28f};
  LimbSize lowerArm{0.045f, 0.26f};
  LimbSize upperLeg{0.07f, 0.42f};
  LimbSize lowerLeg{0.06f, 0.42f};
  float totalMass = 20.0f;  // kg, shared out by typical body proportions

  // Joint limits, degrees. Swing is the cone half-angle, twist the roll about the bone.
  float spineSwing = 25.0f, spineTwist = 15.0f;
  float neckSwing = 35.0f, neckTwist = 40.0f;
  float shoulderSwing = 80.0f, shoulderTwist = 40.0f;
  float elbowBend = 140.0f;
  float hipSwing = 50.0f, hipTwist = 15.0f;
  float kneeBend = 130.0f;
};

struct RagdollBone {
  std::string name;
  int parent = -1;                // index into RagdollLayout::bones, -1 for the pelvis
  glm::vec3 localPosition{0.0f};  // origin relative to the parent's origin, rest pose
  bool physical = true;           // false for sockets (hands) that only carry children
  ShapeDesc shape;
  glm::vec3 shapeCenter{0.0f};  // collider centre relative to the bone's origin
  float mass = 0.0f;
};

struct RagdollJointLayout {
  int bone = 0;  // the child; the joint ties it to its parent
  JointKind kind = JointKind::ConeTwist;
  glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};  // twist/hinge axes, rest pose, at the child's origin
  float swing = 0.0f, twist = 0.0f;         // radians, cone twist
  float low = 0.0f, high = 0.0f;            // radians, hinge
};

struct RagdollLayout {
  std::vector<RagdollBone> bones;
  std::vector<RagdollJointLayout> joints;

  int Find(std::string_view name) const;
  // Bone origin relative to the pelvis, rest pose.
  glm::vec3 RestPosition(int bone) const;
};

// Bone names the animations and the game's body templates refer to.
namespace ragdoll_bones {
inline constexpr const char* kPelvis = "Pelvis";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kUpperArmLeft = "UpperArm.L";
inline constexpr const char* kLowerArmLeft = "LowerArm.L";
inline constexpr const char* kHandLeft = "Hand.L";
inline constexpr const char* kUpperArmRight = "UpperArm.R";
inline constexpr const char* kLowerArmRight = "LowerArm.R";
inline constexpr const char* kHandRight = "Hand.R";
inline constexpr const char* kUpperLegLeft = "UpperLeg.L";
inline constexpr const char* kLowerLegLeft = "LowerLeg.L";
inline constexpr const char* kUpperLegRight = "UpperLeg.R";
inline constexpr const char* kLowerLegRight = "LowerLeg.R";
}  // namespace ragdoll_bones

[[nodiscard]] RagdollLayout BuildRagdollLayout(const RagdollParams& params);

}  // namespace engine
