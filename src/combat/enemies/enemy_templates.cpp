#include "combat/enemies/enemy_templates.h"

#include <optional>
#include <variant>

#include "combat/collision_groups.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/weapon_tip.h"
#include "data/content/game_content.h"
#include "data/templates/shape_parts.h"
#include "data/templates/template_builders.h"
#include "data/templates/template_library.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"

// Template coordinates are in body units: the root's Scale (2.6728 for people) makes them life
// size in play.
namespace game {
namespace {

constexpr float kEnemyMass = 30;
// Blows and parries throw a body about a length of itself: it slides to a stop instead of
// skating across the stage.
constexpr float kEnemyDrag = 2;
constexpr float kShellRadius = 0.12f;
constexpr float kShellHeight = 0.75f;
constexpr glm::vec3 kWeaponHeldUp{0, 0.75f, 0.15f};  // where the Follower holds the weapon
constexpr float kShadowRadius = 0.6f;
constexpr float kFlyerHover = 2.5f;  // the flyer's body above its spot
constexpr Color kBombColor{0.12f, 0.12f, 0.14f, 1};
constexpr Color kFuseColor{0.95f, 0.75f, 0.2f, 1};

// The templates an enemy is dressed from; empty where its kind has none.
struct EnemyLook {
  const SkinParams* skinParams = nullptr;
  SkinData* skin = nullptr;
  game::WeaponData* weapon = nullptr;
};

// Beside the weapon hand of a body hanging at rest.
glm::vec3 RestingHand(const SkinParams& skin) {
  return {skin.Torso.Size.x / 2 + skin.LimbThickness,
          skin.PelvisHeight + skin.SpineLength * 0.85f - skin.ArmLength * 0.6f, skin.LimbThickness};
}

engine::GameObject& BuildRoot(const EnemyParams& params, engine::Scene& scene, bool flies) {
  engine::GameObject& root = scene.CreateObject(params.Name);
  root.SetTag("Enemy");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = kEnemyMass;
  body.drag = kEnemyDrag;
  body.useGravity = !flies;
  body.freezeRotation = glm::bvec3(true);
  body.freezePosition = glm::bvec3(false, flies, true);
  auto& shell = root.AddComponent<engine::CapsuleCollider>();
  shell.radius = kShellRadius;
  shell.height = kShellHeight;
  shell.center = glm::vec3(0, (flies ? kFlyerHover : 0) + kShellHeight / 2, 0);
  AssignShellGroup(shell, kEnemyGroups);
  if (!flies) AddFooting(root, kShellRadius);
  root.AddComponent<engine::BlobShadow>(kShadowRadius);
  return root;
}

void BuildLookProps(const EnemyParams& params, const EnemyLook& look, engine::Transform& mesh) {
  switch (params.kind()) {
    case EnemyKind::Melee:
      break;
    case EnemyKind::Archer: {
      const auto& archer = std::get<ArcherParams>(params.Kind);
      const glm::vec3 hand =
          look.skinParams ? RestingHand(*look.skinParams) : glm::vec3(0.2f, 0.3f, 0);
      BuildShape(
          Part(PrimitiveShape::Capsule, {0.03f, 0.5f, 0.03f}, hand, archer.BowColor, {0, 0, 12}),
          mesh, "Bow");
      BuildShape(Part(PrimitiveShape::Cylinder, {0.005f, 0.46f, 0.005f},
                      hand + glm::vec3(-0.05f, 0, 0), Color(0.9f, 0.9f, 0.85f, 1)),
                 mesh, "BowString");
      break;
    }
    case EnemyKind::Bomber: {
      const glm::vec3 hand =
          look.skinParams ? RestingHand(*look.skinParams) : glm::vec3(0.2f, 0.3f, 0);
      BuildShape(Part(PrimitiveShape::Sphere, glm::vec3(0.14f), hand, kBombColor), mesh, "Bomb");
      BuildShape(Part(PrimitiveShape::Cylinder, {0.02f, 0.06f, 0.02f},
                      hand + glm::vec3(0, 0.09f, 0), kFuseColor),
                 mesh, "Fuse");
      break;
    }
    case EnemyKind::Flyer: {
      ShapePart body = std::get<FlyerParams>(params.Kind).Body;
      body.Offset = glm::vec3(0, kFlyerHover, 0);
      body.Color = params.Color;
      BuildShape(body, mesh, "Body");
      const glm::vec3 wing(body.Size.x * 0.9f, 0.04f, body.Size.z * 0.6f);
      for (const float side : {-1.0f, 1.0f}) {
        BuildShape(Part(PrimitiveShape::Box, wing,
                        {side * body.Size.x * 0.75f, kFlyerHover + body.Size.y * 0.2f, 0},
                        params.Color * 0.7f + Color(0, 0, 0, 0.3f), {0, 0, side * 20}),
                   mesh, side < 0 ? "LeftWing" : "RightWing");
      }
      break;
    }
  }
}

// The body type of the kinds that have a body.
std::optional<SkinType> BodyType(const EnemyParams& params) {
  return std::visit(
      [](const auto& kind) -> std::optional<SkinType> {
        if constexpr (requires { kind.Skin; }) {
          return kind.Skin;
        } else {
          return std::nullopt;
        }
      },
      params.Kind);
}

EnemyLook FindLook(const EnemyParams& params, const GameContent& content,
                   const TemplateLibrary& library) {
  EnemyLook look;
  if (const std::optional<SkinType> body = BodyType(params)) {
    look.skinParams = content.Tables.SkinDb.Find(*body);
    look.skin = library.FindSkin(*body);
    if (!look.skin) {
      engine::Log::Warning("[Enemies] " + params.Name + ": no body template for its skin");
    }
  }
  const auto* melee = std::get_if<MeleeParams>(&params.Kind);
  if (melee && melee->Weapon != WeaponType::None) {
    look.weapon = library.FindWeapon(melee->Weapon);
    if (!look.weapon) {
      engine::Log::Warning("[Enemies] " + params.Name + ": no weapon template; it fights unarmed");
    }
  }
  return look;
}

EnemyStandard& AddFighter(const EnemyParams& params, const EnemyLook& look, const AttackDb& attacks,
                          engine::GameObject& root, engine::Transform& mesh) {
  auto& movement = root.AddComponent<EnemyMovement>();
  auto& enemy = root.AddComponent<EnemyStandard>();
  enemy.Kind = params.kind();
  enemy.Damage = params.Damage;
  enemy.MaxHealth = params.MaxHealth;
  enemy.GoldDrop = params.GoldDrop;
  enemy.HeartDropModifier = params.HeartDropModifier;
  enemy.Scale = params.Scale;
  enemy.HealthbarOffset = params.HealthbarOffset;
  enemy.Mesh = mesh;
  enemy.Color = params.Color;
  enemy.EnemyMovement = movement;
  enemy.FixedJoint = root.AddComponent<engine::FixedJoint>();
  enemy.SkinData = look.skin;
  enemy.WeaponData = look.weapon;
  if (const auto* melee = std::get_if<MeleeParams>(&params.Kind)) {
    enemy.DisarmChanceModifier = melee->DisarmChanceModifier;
    movement.Speed = melee->WalkSpeed;
    if (melee->Attack >= 0 && melee->Attack < static_cast<int>(attacks.Data.size())) {
      enemy.Attack = attacks.Data[static_cast<std::size_t>(melee->Attack)];
    }
    enemy.AttackTimeOverride = melee->AttackTimeOverride;
  } else if (const auto* archer = std::get_if<ArcherParams>(&params.Kind)) {
    enemy.DisarmChanceModifier = archer->DisarmChanceModifier;
  }
  return enemy;
}

void BuildEnemy(const EnemyParams& params, const GameContent& content, TemplateLibrary& library,
                engine::Scene& scene) {
  const EnemyLook look = FindLook(params, content, library);
  engine::GameObject& root = BuildRoot(params, scene, params.kind() == EnemyKind::Flyer);
  engine::Transform& mesh = scene.CreateObject("Mesh", &root.transform()).transform();
  BuildLookProps(params, look, mesh);
  EnemyStandard& enemy = AddFighter(params, look, content.Tables.AttackDb, root, mesh);
  engine::GameObject& follower = scene.CreateObject("Follower", &root.transform());
  follower.transform().SetLocalPosition(kWeaponHeldUp);
  enemy.Follower = follower.AddComponent<FollowRecordedAttack>();
  enemy.HitDetector =
      BuildWeaponTip(scene, root.transform(), follower.transform(), kEnemyGroups).transform();
  library.Enemies[params.Name] = root;
}

}  // namespace

void BuildEnemyTemplates(const GameContent& content, TemplateLibrary& library,
                         engine::Scene& templates) {
  for (const EnemyParams& params : content.Enemies) BuildEnemy(params, content, library, templates);
}

}  // namespace game
