#pragma once
// An armed ragdoll on the platform's own parts, for the tests of inverse kinematics and physics
// together: a root body holding a ragdoll's pelvis with a fixed joint, a weapon in the right hand
// (a kinematic body with a blade collider) whose tip is a kinematic body named "Tip", and an IK
// chain from the right shoulder to that tip. The weapon's colliders do not touch its own body.

#include <cstdint>

#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/ragdoll_builder.h"
#include "platform/physics/rigidbody.h"

namespace test_support {

struct SwordFighter {
  engine::GameObject* root = nullptr;
  engine::RagdollBody body;
  engine::GameObject* weapon = nullptr;
  engine::GameObject* tip = nullptr;
  engine::IKChain* arm = nullptr;
};

namespace sword_fighter {

constexpr float kWeaponLength = 0.9f;
constexpr float kTipRadius = 0.15f;
constexpr glm::vec3 kBladeSize{0.05f, kWeaponLength, 0.02f};

// A fighter's weapon passes through its own body (and its own parts through each other) but
// strikes everything else.
constexpr std::uint32_t kFighterBodyGroup = 1u << 1;
constexpr std::uint32_t kFighterWeaponGroup = 1u << 2;
constexpr std::uint32_t kFighterWeaponMask = ~(kFighterBodyGroup | kFighterWeaponGroup);

inline void PutInWeaponGroup(engine::Collider& collider) {
  collider.collisionGroup = kFighterWeaponGroup;
  collider.collisionMask = kFighterWeaponMask;
}

}  // namespace sword_fighter

// `locked`: the ragdoll (and the root) are kinematic, standing as animation would hold them.
inline SwordFighter BuildSwordFighter(engine::Scene& scene, glm::vec3 at, engine::Transform* target,
                                      bool locked) {
  SwordFighter fighter;
  fighter.root = &scene.CreateObject("Fighter");
  fighter.root->transform().SetPosition(at);
  engine::Rigidbody& root = fighter.root->AddComponent<engine::Rigidbody>();
  root.mass = 10.0f;
  root.isKinematic = locked;
  root.freezeRotation = glm::bvec3(true);

  engine::RagdollBuildOptions options;
  options.locked = locked;
  options.collisionGroup = sword_fighter::kFighterBodyGroup;
  fighter.body = engine::BuildRagdoll(scene, engine::BuildRagdollLayout({}),
                                      &fighter.root->transform(), glm::vec3(0.0f), options);
  fighter.root->AddComponent<engine::FixedJoint>().SetConnectedBody(fighter.body.pelvis);

  engine::Transform& hand = *fighter.body.rightArm.back();
  // The weapon is held: a kinematic body of its own, the blade running from the hand down to
  // the tip, which has its own body so that contacts report it as "Tip".
  fighter.weapon = &scene.CreateObject("Weapon", &hand);
  engine::Rigidbody& weaponBody = fighter.weapon->AddComponent<engine::Rigidbody>();
  weaponBody.isKinematic = true;
  weaponBody.useGravity = false;
  engine::BoxCollider& blade = fighter.weapon->AddComponent<engine::BoxCollider>();
  blade.size = sword_fighter::kBladeSize;
  blade.center = {0, -0.5f * sword_fighter::kWeaponLength, 0};
  sword_fighter::PutInWeaponGroup(blade);

  fighter.tip = &scene.CreateObject("Tip", &fighter.weapon->transform());
  fighter.tip->transform().SetLocalPosition({0, -sword_fighter::kWeaponLength, 0});
  engine::Rigidbody& tipBody = fighter.tip->AddComponent<engine::Rigidbody>();
  tipBody.isKinematic = true;
  tipBody.continuous = true;
  engine::SphereCollider& tipSphere = fighter.tip->AddComponent<engine::SphereCollider>();
  tipSphere.radius = sword_fighter::kTipRadius;
  sword_fighter::PutInWeaponGroup(tipSphere);

  fighter.arm = &fighter.tip->AddComponent<engine::IKChain>();
  fighter.arm->target = target;
  for (engine::Transform* bone : fighter.body.rightArm) fighter.arm->AddBone(*bone);
  fighter.arm->AddBone(fighter.tip->transform());
  return fighter;
}

}  // namespace test_support
