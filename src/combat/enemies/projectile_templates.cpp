#include "combat/enemies/projectile_templates.h"

#include "combat/collision_groups.h"
#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/bomb_controller.h"
#include "data/templates/shape_parts.h"
#include "data/templates/template_builders.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace game {
namespace {

constexpr float kArrowLength = 0.9f;
constexpr float kArrowMass = 20;  // the deflection's 250 sends it off at about 12 units/s
constexpr Color kShaftColor{0.55f, 0.4f, 0.22f, 1};
constexpr Color kArrowheadColor{0.75f, 0.78f, 0.82f, 1};
constexpr Color kFletchingColor{0.95f, 0.95f, 0.95f, 1};
constexpr float kBombRadius = 0.22f;
// The throw's 250 upward lifts it about 6 units over a flight of a little over 2 s; the bat's
// 187.5 upward and 87.5 sideways send it back some 7 units, whatever the throw's length.
constexpr float kBombMass = 22;
constexpr Color kBombColor{0.12f, 0.12f, 0.14f, 1};
constexpr Color kFuseColor{0.95f, 0.75f, 0.2f, 1};
constexpr float kHeldBombScale = 1 / 2.6728f;  // a held bomb lives in body units
// What projectiles ignore: the fighters' shells (but for an arrow's hit), their ragdoll bones
// (but for a bomb's hit) and the footings that hold fighters on the stage. A bomb answers to the
// body itself: the shell stands twice as tall as the body, so a lob would burst on its flank far
// above the blade's reach.
constexpr std::uint32_t kShells = kPlayerGroups.shell | kEnemyGroups.shell;
constexpr std::uint32_t kBones = kPlayerGroups.body | kEnemyGroups.body;

// Lying along +z: cylinders and cones stand along y.
constexpr glm::vec3 kAlongZ{90, 0, 0};

void BuildArrowModel(engine::Transform& root) {
  BuildShape(Part(PrimitiveShape::Cylinder, {0.06f, kArrowLength, 0.06f}, glm::vec3(0), kShaftColor,
                  kAlongZ),
             root, "Shaft");
  BuildShape(Part(PrimitiveShape::Cone, {0.14f, 0.2f, 0.14f}, {0, 0, kArrowLength / 2},
                  kArrowheadColor, kAlongZ),
             root, "Arrowhead");
  for (const float side : {-1.0f, 1.0f}) {
    BuildShape(Part(PrimitiveShape::Box, {0.14f, 0.01f, 0.16f},
                    {side * 0.05f, 0, -kArrowLength / 2 + 0.08f}, kFletchingColor),
               root, "Fletching");
  }
}

void BuildBombModel(engine::Transform& model, float radius) {
  BuildShape(Part(PrimitiveShape::Sphere, glm::vec3(2 * radius), glm::vec3(0), kBombColor), model,
             "Shell");
  BuildShape(Part(PrimitiveShape::Cylinder, {radius * 0.4f, radius * 0.5f, radius * 0.4f},
                  {0, radius * 1.05f, 0}, kFuseColor, glm::vec3(0), 0.8f),
             model, "Fuse");
}

engine::GameObject& BuildExplosion(engine::Scene& scene, engine::Transform& root) {
  engine::GameObject& explosion = scene.CreateObject("Explosion", &root);
  auto& flame = explosion.AddComponent<engine::ParticleSystem>();
  flame.main.startColor = {1.0f, 0.55f, 0.1f, 1};
  flame.main.count = 40;
  flame.main.startSpeed = 7;
  flame.main.startSize = 0.5f;
  flame.main.startLifetime = 0.7f;
  flame.main.gravityModifier = -0.2f;
  engine::GameObject& smoke = scene.CreateObject("Smoke", &explosion.transform());
  auto& puff = smoke.AddComponent<engine::ParticleSystem>();
  puff.main.startColor = {0.3f, 0.3f, 0.3f, 0.8f};
  puff.main.count = 16;
  puff.main.startSpeed = 2;
  puff.main.startSize = 0.9f;
  puff.main.startLifetime = 1.5f;
  puff.main.gravityModifier = -0.1f;
  explosion.SetActive(false);
  return explosion;
}

}  // namespace

engine::GameObject& BuildArrowTemplate(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Arrow");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = kArrowMass;
  body.isKinematic = true;
  body.useGravity = false;
  body.continuous = true;
  auto& solid = root.AddComponent<engine::CapsuleCollider>();
  solid.radius = 0.08f;
  solid.height = kArrowLength;
  solid.direction = 2;
  solid.collisionGroup = kArrowGroup;
  solid.collisionMask = ~(kShells | kBones | kFootingGroup);
  engine::GameObject& trigger = scene.CreateObject("HitTrigger", &root.transform());
  auto& hit = trigger.AddComponent<engine::SphereCollider>();
  hit.isTrigger = true;
  hit.radius = 0.15f;
  hit.center = glm::vec3(0, 0, kArrowLength / 2 - 0.1f);
  hit.collisionMask = kPlayerGroups.shell;
  BuildArrowModel(root.transform());
  // Faint and short: it shows where the arrow flies without hiding what is behind it.
  auto& trail = root.AddComponent<engine::TrailRenderer>();
  trail.time = 0.2f;
  trail.startWidth = 0.05f;
  trail.startColor = {1, 1, 1, 0.35f};
  root.AddComponent<engine::BlobShadow>(0.25f);
  auto& arrow = root.AddComponent<ArrowController>();
  arrow.Rb = body;
  arrow.HitTrigger = hit;
  return root;
}

engine::GameObject& BuildBombTemplate(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Bomb");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = kBombMass;
  body.angularDrag = 0.5f;
  auto& trigger = root.AddComponent<engine::SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = kBombRadius;
  trigger.collisionMask = ~(kShells | kFootingGroup);
  engine::GameObject& model = scene.CreateObject("Model", &root.transform());
  BuildBombModel(model.transform(), kBombRadius);
  // Faint smoke from the fuse: it shows the lob's curve without hiding the fight behind it.
  auto& trail = model.AddComponent<engine::TrailRenderer>();
  trail.time = 0.35f;
  trail.startWidth = 0.12f;
  trail.startColor = {0.85f, 0.82f, 0.75f, 0.35f};
  trail.endColor = {0.85f, 0.82f, 0.75f, 0};
  root.AddComponent<engine::BlobShadow>(0.35f);
  auto& bomb = root.AddComponent<BombController>();
  bomb.Rb = body;
  bomb.Collider = trigger;
  bomb.Model = model;
  bomb.ExplodeParticles = BuildExplosion(scene, root.transform());
  return root;
}

WeaponData& BuildBowTemplate(engine::Scene& scene, Color color) {
  WeaponParams bow;
  bow.Reach = 0.25f;
  bow.Mass = 0.5f;
  const float limb = 0.26f;
  for (const float side : {-1.0f, 1.0f}) {
    bow.Parts.push_back(Part(PrimitiveShape::Capsule, {0.03f, limb, 0.03f},
                             {0, side * limb * 0.45f, -0.03f}, color, {side * -18, 0, 0}));
  }
  bow.Parts.push_back(Part(PrimitiveShape::Cylinder, {0.006f, 2 * limb * 0.9f, 0.006f},
                           {0, 0, -0.08f}, kFletchingColor));
  return BuildWeapon(bow, scene);
}

engine::GameObject& BuildHeldBomb(engine::Scene& scene) {
  engine::GameObject& held = scene.CreateObject("HeldBomb");
  BuildBombModel(held.transform(), kBombRadius * kHeldBombScale);
  return held;
}

}  // namespace game
