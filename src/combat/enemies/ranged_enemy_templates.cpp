/*
 * Fills in the archer's and bomber's templates and builds the flyer's from its root up.
 * BuildArcher and BuildBomber add their behaviour to a root and mesh the caller has made, share
 * SetupShooter for what both kinds have, then attach the props built by the projectile templates.
 * BuildFlyer makes its own root, body, strike trigger, shapes and animator, and moves through
 * FlyingEnemyMovement. Each reads its own alternative of params.Kind, so the caller must pick the
 * function that matches the kind.
 */
#include "combat/enemies/ranged_enemy_templates.h"

#include <variant>

#include "combat/collision_groups.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/enemy_flying.h"
#include "combat/enemies/flying_enemy_movement.h"
#include "combat/enemies/projectile_templates.h"
#include "data/content/game_content.h"
#include "data/templates/shape_parts.h"
#include "data/templates/template_library.h"
#include "platform/anim/animator.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"

// Template coordinates are in body units, as for every enemy: the root's Scale makes them life
// size in play.
namespace game {
namespace {

constexpr float kFlyerMass = 16;  // a swat's 250 throws it a unit and a half
constexpr float kFlyerBodyRadius = 0.6f;
// Reaches the fighter's shell from the flight's depth, nearer the camera than the fighters.
constexpr float kFlyerStrikeRadius = 1.7f;
constexpr Color kEyeColor{1, 1, 1, 1};

// Where projectiles leave a body: in front of its chest.
glm::vec3 ChestFront(const SkinParams* skin) {
  if (!skin) return {0, 0.5f, 0.25f};
  // Four fifths of the way up the spine and 0.12 in front of the torso: a torso 0.3 deep gives z =
  // 0.15 + 0.12 = 0.27.
  return {0, skin->PelvisHeight + skin->SpineLength * 0.8f, skin->Torso.Size.z / 2 + 0.12f};
}

// The skin is looked up twice, in the library for the body and in the content's tables for its
// measurements, and either lookup may fail: a missing body is logged and the shooter still built,
// missing measurements give the fixed point in ChestFront.
void SetupShooter(const EnemyParams& params, const GameContent& content,
                  const TemplateLibrary& library, SkinType skin, engine::GameObject& root,
                  engine::Transform& mesh, EnemyShooter& shooter) {
  CopyEnemyParams(params, shooter);
  shooter.Color = params.Color;
  shooter.Mesh = mesh;
  shooter.BodyTemplate = library.FindSkin(skin);
  if (!shooter.BodyTemplate) {
    engine::Log::Warning("[Enemies] " + params.Name + ": no body template for its skin");
  }
  // Hangs from the root beside the mesh, so turning or moving the mesh alone leaves the spawn
  // point where it is.
  shooter.ProjectileSpawnTransform =
      BuildPivot("ProjectileSpawn", root.transform(), ChestFront(content.Tables.SkinDb.Find(skin)));
}

}  // namespace

void BuildArcher(const EnemyParams& params, const GameContent& content,
                 const TemplateLibrary& library, engine::GameObject& root,
                 engine::Transform& mesh) {
  // std::get throws std::bad_variant_access when the params hold another kind.
  const auto& authored = std::get<ArcherParams>(params.Kind);
  auto& archer = root.AddComponent<EnemyArcher>();
  SetupShooter(params, content, library, authored.Skin, root, mesh, archer);
  archer.DisarmChanceModifier = authored.DisarmChanceModifier;
  archer.ShootSpeed = authored.ShootSpeed;
  archer.ShootPower = authored.ShootPower;
  engine::Scene& scene = root.scene();
  archer.ProjectileTemplate = BuildArrowTemplate(scene);
  archer.BowTemplate = BuildBowTemplate(scene, authored.BowColor);
}

void BuildBomber(const EnemyParams& params, const GameContent& content,
                 const TemplateLibrary& library, engine::GameObject& root,
                 engine::Transform& mesh) {
  const auto& authored = std::get<BomberParams>(params.Kind);
  auto& bomber = root.AddComponent<EnemyBomber>();
  SetupShooter(params, content, library, authored.Skin, root, mesh, bomber);
  bomber.ShootSpeed = authored.ShootSpeed;
  engine::Scene& scene = root.scene();
  // The thrown bomb and the held one are separate objects: the first has the rigid body, trigger
  // and explosion, the second is the bare model, scaled down from a radius of 0.22 to about 0.082.
  bomber.ProjectileTemplate = BuildBombTemplate(scene);
  bomber.HeldBombTemplate = BuildHeldBomb(scene);
}

engine::GameObject& BuildFlyer(const EnemyParams& params, engine::Scene& scene) {
  const auto& authored = std::get<FlyerParams>(params.Kind);
  engine::GameObject& root = scene.CreateObject(params.Name);
  root.SetTag("Enemy");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = kFlyerMass;
  body.useGravity = false;
  body.freezeRotation = glm::bvec3(true);
  body.continuous = true;  // thrown dead into a wall, it must not pass through
  auto& shell = root.AddComponent<engine::SphereCollider>();
  shell.radius = kFlyerBodyRadius;
  AssignShellGroup(shell, kEnemyGroups);
  // Clears one bit of the mask the shell already has, so it must stay after AssignShellGroup.
  shell.collisionMask &= ~kEnemyGroups.shell;  // flies over the enemies on the ground
  engine::GameObject& strike = scene.CreateObject("StrikeTrigger", &root.transform());
  auto& trigger = strike.AddComponent<engine::SphereCollider>();
  // A trigger reports the overlap without pushing the fighter, so it can reach almost three times
  // as far as the solid shell.
  trigger.isTrigger = true;
  trigger.radius = kFlyerStrikeRadius;
  trigger.collisionMask = kPlayerGroups.shell;
  // Dead, it falls onto the stage and lies there.
  AddFooting(root, kFlyerBodyRadius);
  root.AddComponent<engine::BlobShadow>(0.5f);

  engine::Transform& mesh = scene.CreateObject("Mesh", &root.transform()).transform();
  // A copy, so that the tint can replace the authored colour.
  ShapePart torso = authored.Body;
  torso.Color = params.Color;
  engine::Transform& torsoPivot = BuildPivot("Torso", mesh);
  BuildShape(torso, torsoPivot, "Body");
  // It faces the camera (-z) at rest.
  for (const float side : {-1.0f, 1.0f}) {
    // For a torso 1 unit deep the eye's centre lies at z = -0.42 and its radius is 0.11, so it
    // stands out a little past the front at -0.5.
    BuildShape(Part(PrimitiveShape::Sphere, glm::vec3(torso.Size.x * 0.22f),
                    {side * torso.Size.x * 0.2f, torso.Size.y * 0.15f, -torso.Size.z * 0.42f},
                    kEyeColor, glm::vec3(0), 0.6f),
               torsoPivot, "Eye");
    // The wings hang from the mesh, not from the torso's pivot, so each can turn on its own.
    engine::Transform& wing = BuildPivot(side < 0 ? "Wing.L" : "Wing.R", mesh,
                                         {side * torso.Size.x * 0.4f, torso.Size.y * 0.2f, 0});
    // The box is shifted outward by half its length, which puts its inner edge on the pivot and
    // makes the wing turn about its root. For a torso 1 unit wide the pivot is at 0.4 and the wing
    // runs from there to 1.5. Darkening scales alpha as well, so 0.3 is added back: an opaque
    // colour stays at 0.7 + 0.3 = 1.
    BuildShape(
        Part(PrimitiveShape::Box, {torso.Size.x * 1.1f, 0.05f, torso.Size.z * 0.7f},
             {side * torso.Size.x * 0.55f, 0, 0}, params.Color * 0.7f + Color(0, 0, 0, 0.3f)),
        wing, "WingModel");
  }
  auto& animator = root.AddComponent<engine::Animator>();
  animator.states = {"Fly", "Attack"};
  animator.defaultState = "Fly";

  auto& flyer = root.AddComponent<EnemyFlying>();
  CopyEnemyParams(params, flyer);
  flyer.Mesh = mesh;
  auto& movement = root.AddComponent<FlyingEnemyMovement>();
  movement.Speed = authored.Speed;
  movement.RotSpeed = authored.RotSpeed;
  return root;
}

}  // namespace game
