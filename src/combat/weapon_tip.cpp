#include "combat/weapon_tip.h"

#include "platform/anim/ik_chain.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"

namespace game {
namespace {

constexpr float kTipRadius = 0.25f;

}  // namespace

engine::GameObject& BuildWeaponTip(engine::Scene& scene, engine::Transform& owner,
                                   engine::Transform& follower, FighterGroups groups) {
  engine::GameObject& tip = scene.CreateObject("Tip", &owner);
  auto& collider = tip.AddComponent<engine::SphereCollider>();
  collider.radius = kTipRadius;
  AssignTipGroup(collider, groups);
  collider.SetEnabled(false);
  auto& body = tip.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  body.continuous = true;
  auto& trail = tip.AddComponent<engine::TrailRenderer>();
  trail.time = 0.2f;
  trail.startWidth = 0.2f;
  tip.AddComponent<engine::IKChain>().target = follower;
  return tip;
}

}  // namespace game
