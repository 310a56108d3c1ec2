// The melee enemy's dressing, its attack's set-up and its walking.
#include "combat/enemies/enemy_standard.h"

#include "combat/body_parts.h"
#include "combat/collision_groups.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/enemies/swing_telegraph.h"
#include "combat/hit_detector.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/unit_vector.h"
#include "flow/game_manager.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/render/trail_renderer.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kTipRadius = 0.5f;
constexpr float kTipTrailWidth = 0.2f;
constexpr float kDamagePerLevel = 0.05f;

}  // namespace

// The base call runs CustomizePlayer, so the tip is already on its weapon, or switched off, when
// its radius is set.
void EnemyStandard::SetupPlayer() {
  EnemyController::SetupPlayer();
  if (auto* tip = HitDetector ? HitDetector->gameObject().GetComponent<engine::SphereCollider>()
                              : nullptr) {
    tip->SetRadius(kTipRadius);
  }
}

void EnemyStandard::CustomizePlayer() {
  if (GameManager::PvpMode) {
    DressAsOpponent();
  } else {
    const float scale = 1 + kDamagePerLevel * static_cast<float>(SaveMgr::SaveData->CurrentLevel);
    // At CurrentLevel 4 a Damage of 10 becomes 1.2 * 10 = 12. Awake runs this before SetupAttacks,
    // which copies the result to the hit detector.
    Damage = RoundHalfEven(scale * static_cast<float>(Damage));
  }
  if (SkinData) {
    Skin = &engine::Instantiate(*SkinData, Mesh.get());
    AssignBodyGroups(*Skin, kEnemyGroups);
    Renderer = SkinRenderers(*Skin);
  }
  // Needs the skin created above, for its weapon slot and arm bones.
  SetupWeapon();
  if (!Skin) return;
  // Read now: the first enemy of a level is dressed before the fighter re-applies its saved
  // power-ups, and keeps a normal head.
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (player && player->BigHead > 0 && Skin->Head) {
    Skin->Head->SetLocalScale(1 + static_cast<float>(player->BigHead) / 3);
  }
  if (FixedJoint) FixedJoint->SetConnectedBody(PelvisBody(*Skin));
  // Hands over the controller as well as the legs; without a skin this is not reached, and the
  // movement's Update keeps returning early.
  if (EnemyMovement) EnemyMovement->Setup(*this, LegBodies(*Skin));
  SetSkinColor(Renderer, Color);
}

void EnemyStandard::SetupWeapon() {
  if (!HitDetector) return;
  if (!WeaponData || !Skin) {
    // An unarmed enemy neither hits nor walks.
    HitDetector->gameObject().SetActive(false);
    if (EnemyMovement) EnemyMovement->SetEnabled(false);
    return;
  }
  game::WeaponData& weapon = engine::Instantiate(*WeaponData, Skin->WeaponSlot.get());
  // Parented first and zeroed after, so the detector sits exactly on the weapon's tip and moves
  // with it.
  HitDetector->SetParent(weapon.Tip.get());
  HitDetector->SetLocalPosition(glm::vec3(0));
  engine::GameObject& tip = HitDetector->gameObject();
  if (auto* trail = tip.GetComponent<engine::TrailRenderer>()) trail->startWidth = kTipTrailWidth;
  if (Follower) Follower->Telegraph = &tip.AddComponent<SwingTelegraph>();
  if (auto* chain = tip.GetComponent<engine::IKChain>()) {
    // The bones go in the skin's own order, with empty entries skipped, and the detector is added
    // last so that the chain ends at the weapon's tip.
    for (const engine::Ref<engine::Transform>& bone : Skin->IKBones) {
      if (bone) chain->AddBone(*bone);
    }
    chain->AddBone(*HitDetector);
  }
}

void EnemyStandard::SetupAttacks() {
  if (Follower) {
    Follower->Setup(Attack, AttackTimeOverride);
    // The handler captures the follower's reference instead of this enemy and tests it at each
    // event, in case the follower is gone by then.
    sectionStart_ = GameManager::Instance().OnSectionStart.Subscribe([follower = Follower] {
      if (follower) follower->StartAttacking();
    });
  }
  UpdateDamage();
  // An enemy that arrives during a section swings at once.
  if (GameManager::Instance().LevelStarted && Follower) Follower->StartAttacking();
}

// The detector holds its own copy of Damage, so a later change to the enemy's value needs another
// call to reach it.
void EnemyStandard::UpdateDamage() {
  if (auto* detector =
          HitDetector ? HitDetector->gameObject().GetComponent<game::HitDetector>() : nullptr) {
    detector->Damage = Damage;
  }
}

void EnemyStandard::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  // A half turn about the vertical for enemies coming from the left. The base sets only the
  // position, so the turn stays; it is relative, and a second call would undo it.
  if (area == SpawnArea::Left) transform().Rotate(glm::vec3(0, 180, 0));
  EnemyController::HandleSpawn(pos, area);
}

// Sets the Dir whose x EnemyMovement walks by. A target 3 across and 4 up gives 3 / 5 = 0.6 of
// full pace.
void EnemyStandard::UpdateEnemy() {
  EnemyController::UpdateEnemy();
  GameManager& manager = GameManager::Instance();
  // Before the level starts Dir keeps its initial zero, so the enemy stands still.
  if (!manager.LevelStarted) return;
  const PlayerController* player = manager.PlayerController.get();
  // Beyond kFightingDistance the enemy heads for the fighter. Closer in, or with no fighter, it
  // follows its own hit detector, so the body moves after its weapon's tip.
  const engine::Transform* target =
      DistFromPlayer > kFightingDistance && player ? &player->transform() : HitDetector.get();
  if (!target) return;
  // The x of the 3D unit vector: the walk slows when the target lies mostly above or behind.
  Dir = glm::vec3(Unit(target->position() - transform().position()).x, 0, 0);
}

}  // namespace game
