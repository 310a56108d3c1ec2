/*
 * Builds one template object tree for each authored enemy and stores it in the library under the
 * enemy's name. BuildEnemy chooses the path by kind: a flyer is built whole by its own builder,
 * while the ground kinds first get a shared root and a "Mesh" child, which the builder for their
 * kind then fills. For a melee enemy, FindLook picks the body and weapon templates, AddFighter
 * adds and links the components, and BuildMelee adds the hand's target and the weapon tip. A
 * missing body or weapon template is logged and leaves a null reference; building goes on.
 */
#include "combat/enemies/enemy_templates.h"

#include <optional>
#include <variant>

#include "combat/collision_groups.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/enemies/ranged_enemy_templates.h"
#include "combat/weapon_tip.h"
#include "data/content/game_content.h"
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
// In body units: at a Scale of 2.6728 the shell is about 0.32 in radius and 2 units high.
constexpr float kShellRadius = 0.12f;
constexpr float kShellHeight = 0.75f;
constexpr glm::vec3 kWeaponHeldUp{0, 0.75f, 0.15f};  // where the Follower holds the weapon
constexpr float kShadowRadius = 0.6f;

// The templates an enemy is dressed from; empty where its kind has none.
struct EnemyLook {
  // Both point at templates the library holds; null means that none was asked for or none was
  // found.
  SkinData* skin = nullptr;
  game::WeaponData* weapon = nullptr;
};

// The body type of the kinds that have a body.
std::optional<SkinType> BodyType(const EnemyParams& params) {
  return std::visit(
      [](const auto& kind) -> std::optional<SkinType> {
        // Decided at compile time by whether the kind's struct has a Skin member, so a new kind
        // with one is picked up here without a change.
        if constexpr (requires { kind.Skin; }) {
          return kind.Skin;
        } else {
          return std::nullopt;
        }
      },
      params.Kind);
}

EnemyLook FindLook(const EnemyParams& params, const TemplateLibrary& library) {
  EnemyLook look;
  // A kind without a body skips the lookup and the warning; only a skin that was named but not
  // found is reported.
  if (const std::optional<SkinType> body = BodyType(params)) {
    look.skin = library.FindSkin(*body);
    if (!look.skin) {
      engine::Log::Warning("[Enemies] " + params.Name + ": no body template for its skin");
    }
  }
  const auto* melee = std::get_if<MeleeParams>(&params.Kind);
  // WeaponType::None is a deliberate choice to fight unarmed, so it raises no warning, unlike a
  // weapon missing from the library.
  if (melee && melee->Weapon != WeaponType::None) {
    look.weapon = library.FindWeapon(melee->Weapon);
    if (!look.weapon) {
      engine::Log::Warning("[Enemies] " + params.Name + ": no weapon template; it fights unarmed");
    }
  }
  return look;
}

// Puts the components on the root and links them by reference. The body and weapon are recorded
// only as templates, with no instance made here, and the joint is not yet connected to any body.
EnemyStandard& AddFighter(const EnemyParams& params, const EnemyLook& look, const AttackDb& attacks,
                          engine::GameObject& root, engine::Transform& mesh) {
  auto& movement = root.AddComponent<EnemyMovement>();
  auto& enemy = root.AddComponent<EnemyStandard>();
  CopyEnemyParams(params, enemy);
  enemy.Mesh = mesh;
  enemy.Color = params.Color;
  enemy.EnemyMovement = movement;
  enemy.FixedJoint = root.AddComponent<engine::FixedJoint>();
  enemy.SkinData = look.skin;
  enemy.WeaponData = look.weapon;
  if (const auto* melee = std::get_if<MeleeParams>(&params.Kind)) {
    enemy.DisarmChanceModifier = melee->DisarmChanceModifier;
    movement.Speed = melee->WalkSpeed;
    // Attack is an index into the recorded attacks: with four of them, 0 to 3 are accepted, while
    // -1 or 4 leaves the enemy's Attack as constructed. If that path has no points,
    // FollowRecordedAttack ends its replay before the first pass.
    if (melee->Attack >= 0 && melee->Attack < static_cast<int>(attacks.Data.size())) {
      enemy.Attack = attacks.Data[static_cast<std::size_t>(melee->Attack)];
    }
    enemy.AttackTimeOverride = melee->AttackTimeOverride;
  }
  return enemy;
}

void BuildMelee(const EnemyParams& params, const GameContent& content, TemplateLibrary& library,
                engine::GameObject& root, engine::Transform& mesh) {
  engine::Scene& scene = root.scene();
  const EnemyLook look = FindLook(params, library);
  EnemyStandard& enemy = AddFighter(params, look, content.Tables.AttackDb, root, mesh);
  // The follower has to be a direct child of the root: FollowRecordedAttack looks to its parent
  // for the enemy's death event and for the way the enemy is turned.
  engine::GameObject& follower = scene.CreateObject("Follower", &root.transform());
  follower.transform().SetLocalPosition(kWeaponHeldUp);
  enemy.Follower = follower.AddComponent<FollowRecordedAttack>();
  // The tip is built last because it takes the follower's transform.
  enemy.HitDetector =
      BuildWeaponTip(scene, root.transform(), follower.transform(), kEnemyGroups).transform();
}

void BuildEnemy(const EnemyParams& params, const GameContent& content, TemplateLibrary& library,
                engine::Scene& scene) {
  // Flyers leave before the ground root is made, so they get neither its standing body and shadow
  // nor the "Mesh" child from here.
  if (params.kind() == EnemyKind::Flyer) {
    library.Enemies[params.Name] = BuildFlyer(params, scene);
    return;
  }
  engine::GameObject& root = BuildGroundEnemyRoot(params, scene);
  engine::Transform& mesh = scene.CreateObject("Mesh", &root.transform()).transform();
  switch (params.kind()) {
    case EnemyKind::Archer:
      BuildArcher(params, content, library, root, mesh);
      break;
    case EnemyKind::Bomber:
      BuildBomber(params, content, library, root, mesh);
      break;
    case EnemyKind::Melee:
    case EnemyKind::Flyer:
      BuildMelee(params, content, library, root, mesh);
      break;
  }
  // The name is the key, so a second enemy with the same Name would take the first one's place.
  library.Enemies[params.Name] = root;
}

}  // namespace

engine::GameObject& BuildGroundEnemyRoot(const EnemyParams& params, engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject(params.Name);
  root.SetTag("Enemy");
  // AddStandingBody returns the body it added, which lets the drag be set on it directly.
  AddStandingBody(root, {kEnemyMass, kShellRadius, kShellHeight}, kEnemyGroups).drag = kEnemyDrag;
  root.AddComponent<engine::BlobShadow>(kShadowRadius);
  return root;
}

// Copies the settings shared by all kinds; those of a single kind are left to its builder. A new
// shared field in EnemyParams must be added here too, or it never reaches the component.
void CopyEnemyParams(const EnemyParams& params, EnemyController& enemy) {
  enemy.Kind = params.kind();
  enemy.Damage = params.Damage;
  enemy.MaxHealth = params.MaxHealth;
  enemy.GoldDrop = params.GoldDrop;
  enemy.HeartDropModifier = params.HeartDropModifier;
  enemy.Scale = params.Scale;
  enemy.HealthbarOffset = params.HealthbarOffset;
}

void BuildEnemyTemplates(const GameContent& content, TemplateLibrary& library,
                         engine::Scene& templates) {
  for (const EnemyParams& params : content.Enemies) BuildEnemy(params, content, library, templates);
}

}  // namespace game
