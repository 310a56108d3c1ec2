/*
 * Turns body measurements into a list of bones and a list of joints that refer to each other by
 * index. Bones are appended parent first, so a bone's index is known when its children need it and
 * consumers can build the list front to back. Left and right limbs come from one loop that mirrors
 * x. Joints are added once all bones are in, one for each physical bone except the pelvis.
 */
#include "platform/physics/ragdoll_layout.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

namespace names = ragdoll_bones;

// Share of the total mass per bone, typical human proportions (sums to 1 with the pairs).
constexpr float kPelvisShare = 0.16f, kSpineShare = 0.26f, kHeadShare = 0.08f;
// These shares count twice, once per side: 2 * (0.035 + 0.025 + 0.12 + 0.07) = 0.5, which joins
// the 0.5 of pelvis, spine and head.
constexpr float kUpperArmShare = 0.035f, kLowerArmShare = 0.025f;
constexpr float kUpperLegShare = 0.12f, kLowerLegShare = 0.07f;

// Clearance between bones that are not jointed, beyond Bullet's contact distance, so a resting
// ragdoll's arms do not rub against its hips.
constexpr float kClearance = 0.03f;

// A frame whose x axis (the twist axis) points along `direction`.
glm::quat TwistAlong(glm::vec3 direction) {
  // The shortest rotation from x to the direction, which must not be zero because it is
  // normalized. For {0, 1, 0} it is 90 degrees about z.
  return glm::rotation(glm::vec3(1, 0, 0), glm::normalize(direction));
}

// A frame whose z axis (the hinge axis) is the body's x axis: bends forward and back.
glm::quat HingeAboutX() {
  // A quarter turn about y carries z (0, 0, 1) onto x (1, 0, 0).
  return glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
}

// Limbs hang along their own y axis, hence axis 1; the height includes the caps, as
// LimbSize::length does.
ShapeDesc Capsule(const LimbSize& limb) {
  ShapeDesc shape{ShapeKind::Capsule};
  shape.radius = limb.radius;
  shape.height = limb.length;
  shape.axis = 1;
  return shape;
}

}  // namespace

int RagdollLayout::Find(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Sums offsets up the parent chain until the pelvis's parent of -1 ends the loop; a negative bone
// gives zero. Plain addition is enough because the rest pose has no bone rotations. With default
// sizes the right lower leg is at (0.08, -0.1, 0) + (0, -0.35, 0) = (0.08, -0.45, 0).
glm::vec3 RagdollLayout::RestPosition(int bone) const {
  glm::vec3 position(0.0f);
  for (int i = bone; i >= 0; i = bones[static_cast<std::size_t>(i)].parent) {
    position += bones[static_cast<std::size_t>(i)].localPosition;
  }
  return position;
}

RagdollLayout BuildRagdollLayout(const RagdollParams& p) {
  RagdollLayout layout;
  auto& bones = layout.bones;
  const auto add = [&](RagdollBone bone) {
    bones.push_back(std::move(bone));
    return static_cast<int>(bones.size()) - 1;
  };
  const auto limb = [&](const char* name, int parent, glm::vec3 at, const LimbSize& size,
                        float share) {
    // The origin is the joint at the limb's top end, so the collider's centre lies half a length
    // below it.
    return add({.name = name,
                .parent = parent,
                .localPosition = at,
                .shape = Capsule(size),
                .shapeCenter = {0, -0.5f * size.length, 0},
                .mass = share * p.totalMass});
  };

  const int pelvis = add({.name = names::kPelvis,
                          .shape = {ShapeKind::Box, p.pelvisHalfExtents},
                          .mass = kPelvisShare * p.totalMass});
  const int spine = add({.name = names::kSpine,
                         .parent = pelvis,
                         .localPosition = {0, p.pelvisHalfExtents.y, 0},
                         .shape = {ShapeKind::Box, p.spineHalfExtents},
                         .shapeCenter = {0, p.spineHalfExtents.y, 0},
                         .mass = kSpineShare * p.totalMass});
  ShapeDesc headShape{ShapeKind::Sphere};
  headShape.radius = p.headRadius;
  const int head = add({.name = names::kHead,
                        .parent = spine,
                        .localPosition = {0, 2.0f * p.spineHalfExtents.y, 0},
                        .shape = headShape,
                        .shapeCenter = {0, p.headRadius, 0},
                        .mass = kHeadShare * p.totalMass});

  // With default sizes the shoulder is at 0.15 + 0.05 + 0.03 = 0.23, which leaves the arm's inner
  // side at 0.18, clear of the spine box's side at 0.15.
  const float shoulderX = p.spineHalfExtents.x + p.upperArm.radius + kClearance;
  const float shoulderY = 2.0f * p.spineHalfExtents.y - p.upperArm.radius;
  const float hipX = 0.5f * p.pelvisHalfExtents.x;
  int upperArms[2], lowerArms[2], upperLegs[2], lowerLegs[2];
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.0f : 1.0f;
    const bool left = side == 0;
    upperArms[side] = limb(left ? names::kUpperArmLeft : names::kUpperArmRight, spine,
                           {x * shoulderX, shoulderY, 0}, p.upperArm, kUpperArmShare);
    // The elbow sits one radius above the upper arm's lower end, at the centre of its cap (-0.28 +
    // 0.05 = -0.23), so the two capsules overlap and leave no gap when the joint bends. The knee
    // is placed the same way.
    lowerArms[side] =
        limb(left ? names::kLowerArmLeft : names::kLowerArmRight, upperArms[side],
             {0, -p.upperArm.length + p.upperArm.radius, 0}, p.lowerArm, kLowerArmShare);
    // The hand has no body or collider and adds no mass; it marks the lower arm's end for whatever
    // is attached there.
    add({.name = left ? names::kHandLeft : names::kHandRight,
         .parent = lowerArms[side],
         .localPosition = {0, -p.lowerArm.length, 0},
         .physical = false,
         .shape = {},
         .shapeCenter = {},
         .mass = 0.0f});
    upperLegs[side] = limb(left ? names::kUpperLegLeft : names::kUpperLegRight, pelvis,
                           {x * hipX, -p.pelvisHalfExtents.y, 0}, p.upperLeg, kUpperLegShare);
    lowerLegs[side] =
        limb(left ? names::kLowerLegLeft : names::kLowerLegRight, upperLegs[side],
             {0, -p.upperLeg.length + p.upperLeg.radius, 0}, p.lowerLeg, kLowerLegShare);
  }

  const auto cone = [&](int bone, glm::vec3 along, float swing, float twist) {
    RagdollJointLayout joint{bone, JointKind::ConeTwist, TwistAlong(along)};
    joint.swing = glm::radians(swing);
    joint.twist = glm::radians(twist);
    layout.joints.push_back(joint);
  };
  const auto hinge = [&](int bone, float low, float high) {
    RagdollJointLayout joint{bone, JointKind::Hinge, HingeAboutX()};
    joint.low = glm::radians(low);
    joint.high = glm::radians(high);
    layout.joints.push_back(joint);
  };
  cone(spine, {0, 1, 0}, p.spineSwing, p.spineTwist);
  cone(head, {0, 1, 0}, p.neckSwing, p.neckTwist);
  for (int side = 0; side < 2; ++side) {
    cone(upperArms[side], {0, -1, 0}, p.shoulderSwing, p.shoulderTwist);
    // Elbow and knee share the same hinge axis, so their ranges have opposite signs to bend
    // opposite ways: -140 to 0 and 0 to 130 degrees by default.
    hinge(lowerArms[side], -p.elbowBend, 0.0f);
    cone(upperLegs[side], {0, -1, 0}, p.hipSwing, p.hipTwist);
    hinge(lowerLegs[side], 0.0f, p.kneeBend);
  }
  return layout;
}

}  // namespace engine
