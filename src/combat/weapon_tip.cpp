#include "combat/weapon_tip.h"

#include "combat/hit_detector.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"

namespace game {
namespace {

// Radius 0.5 on a small object: the melee enemy sets its tip's radius to 0.5 as it is dressed.
// At a fighter's scale the tip is 0.4 units across: wide enough that two blades swung half a
// unit apart in depth still meet.
constexpr float kTipRadius = 0.5f;
constexpr float kTipScale = 0.3f;

}  // namespace

engine::GameObject& BuildWeaponTip(engine::Scene& scene, engine::Transform& owner,
                                   engine::Transform& follower, FighterGroups groups) {
  engine::GameObject& tip = scene.CreateObject("Tip", &owner);
  tip.transform().SetLocalScale(kTipScale);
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
  tip.AddComponent<HitDetector>();
  return tip;
}

}  // namespace game
