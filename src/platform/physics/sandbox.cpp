/*
 * Assembles the playground from scene objects. The fighter is built from the inside out: root
 * body, ragdoll, weapon under the right hand, tip under the weapon, and last the IK chain, which
 * needs all of those transforms. Collision groups keep the weapon off its owner while leaving it
 * free to strike the dropped ragdolls, which stay in the default group.
 */
#include "platform/physics/sandbox.h"

#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float kWeaponLength = 0.9f;
constexpr float kTipRadius = 0.15f;
constexpr glm::vec3 kBladeSize{0.05f, kWeaponLength, 0.02f};

// A fighter's weapon passes through its own body (and its own parts through each other) but
// strikes everything else.
constexpr std::uint32_t kFighterBodyGroup = 1u << 1;
constexpr std::uint32_t kFighterWeaponGroup = 1u << 2;
// Every bit except 1 and 2, so the weapon still meets the default group 1 used by the dropped
// ragdolls.
constexpr std::uint32_t kFighterWeaponMask = ~(kFighterBodyGroup | kFighterWeaponGroup);

void PutInWeaponGroup(Collider& collider) {
  collider.collisionGroup = kFighterWeaponGroup;
  collider.collisionMask = kFighterWeaponMask;
}

void AddBox(Scene& scene, const char* name, glm::vec3 center, glm::vec3 size) {
  GameObject& box = scene.CreateObject(name);
  box.transform().SetPosition(center);
  box.AddComponent<BoxCollider>().size = size;
}

}  // namespace

SwordFighter BuildSwordFighter(Scene& scene, glm::vec3 at, Transform* target, bool locked) {
  SwordFighter fighter;
  fighter.root = &scene.CreateObject("Fighter");
  fighter.root->SetTag("Player");
  fighter.root->transform().SetPosition(at);
  Rigidbody& root = fighter.root->AddComponent<Rigidbody>();
  root.mass = 10.0f;
  root.isKinematic = locked;
  // The root takes no rotation from the simulation, so a fighter that is not locked is not tipped
  // over by it.
  root.freezeRotation = glm::bvec3(true);

  RagdollBuildOptions options;
  options.locked = locked;
  options.collisionGroup = kFighterBodyGroup;
  fighter.body = BuildRagdoll(scene, BuildRagdollLayout({}), &fighter.root->transform(),
                              glm::vec3(0.0f), options);
  // Ties the root to the pelvis, so the two bodies move as one when the fighter is dynamic.
  fighter.root->AddComponent<FixedJoint>().SetConnectedBody(fighter.body.pelvis);

  // The hand is the last entry of rightArm, and having no body of its own it serves purely as an
  // attachment point.
  Transform& hand = *fighter.body.rightArm.back();
  // The weapon is held: a kinematic body of its own, the blade running from the hand down to
  // the tip, which has its own body so that contacts report it as "Tip".
  fighter.weapon = &scene.CreateObject("Weapon", &hand);
  Rigidbody& weaponBody = fighter.weapon->AddComponent<Rigidbody>();
  weaponBody.isKinematic = true;
  weaponBody.useGravity = false;
  BoxCollider& blade = fighter.weapon->AddComponent<BoxCollider>();
  blade.size = kBladeSize;
  // Centred at -0.45, the 0.9 long blade spans from 0 at the hand to -0.9, where the tip is
  // placed.
  blade.center = {0, -0.5f * kWeaponLength, 0};
  PutInWeaponGroup(blade);

  fighter.tip = &scene.CreateObject("Tip", &fighter.weapon->transform());
  fighter.tip->transform().SetLocalPosition({0, -kWeaponLength, 0});
  Rigidbody& tipBody = fighter.tip->AddComponent<Rigidbody>();
  tipBody.isKinematic = true;
  // Swept, because a fast swing could otherwise carry the tip past a thin collider between two
  // steps.
  tipBody.continuous = true;
  SphereCollider& tipSphere = fighter.tip->AddComponent<SphereCollider>();
  tipSphere.radius = kTipRadius;
  PutInWeaponGroup(tipSphere);

  fighter.arm = &fighter.tip->AddComponent<IKChain>();
  fighter.arm->target = target;
  // Bones go in from the shoulder outwards: upper arm, lower arm, hand, then the tip as the
  // chain's end. The weapon object is not a link itself.
  for (Transform* bone : fighter.body.rightArm) fighter.arm->AddBone(*bone);
  fighter.arm->AddBone(fighter.tip->transform());
  return fighter;
}

PhysicsSandbox BuildPhysicsSandbox(Scene& scene) {
  // Centred half its height below zero, so the floor's top is at y = 0. The walls stand on it,
  // with inner faces at x = -5.5 and 5.5.
  AddBox(scene, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  AddBox(scene, "WallLeft", {-6, 2, 0}, {1, 4, 20});
  AddBox(scene, "WallRight", {6, 2, 0}, {1, 4, 20});

  PhysicsSandbox sandbox;
  const RagdollLayout layout = BuildRagdollLayout({});
  for (int i = 0; i < 3; ++i) {
    RagdollBuildOptions options;
    options.name = "Ragdoll";
    RagdollBody body =
        BuildRagdoll(scene, layout, nullptr, {-3.0f + 1.5f * i, 3.0f + 1.5f * i, 0}, options);
    // Tilts of -0.4, 0 and 0.4 radians about z make each one fall differently. Turning the root
    // carries all its bones along.
    body.root->transform().SetRotation(glm::angleAxis(0.4f * (i - 1), glm::vec3(0, 0, 1)));
    sandbox.dropped.push_back(body);
  }

  GameObject& target = scene.CreateObject("PointerTarget");
  target.transform().SetPosition({3.5f, 1.8f, -0.6f});
  sandbox.pointerTarget = &target.transform();
  // With the default layout the legs end 0.1 + 0.35 + 0.42 = 0.87 below the pelvis, so a height of
  // 0.95 holds the locked fighter's feet 0.08 above the floor.
  sandbox.fighter = BuildSwordFighter(scene, {3, 0.95f, 0}, sandbox.pointerTarget, true);
  return sandbox;
}

}  // namespace engine
