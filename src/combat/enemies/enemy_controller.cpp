/*
 * Runs the life of an enemy from set-up to death, with virtual steps for the kinds to extend.
 * Awake finds the collider and body and dresses the enemy, Start fixes its health, and Update
 * checks for a fall before the kind's own step. TakeDamage and the fall check both lead to Death,
 * which marks the enemy dead, knocks it back, then tells listeners and the level flow. IsDead is
 * the shared guard that keeps a second hit or fall from repeating that.
 */
#include "combat/enemies/enemy_controller.h"

#include <glm/geometric.hpp>

#include "combat/body_parts.h"
#include "combat/effect_mgr.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/enemy_trace.h"
#include "combat/final_blow.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/sound_mgr.h"
#include "combat/time_warp.h"
#include "combat/unit_vector.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"
#include "ui/damage_text_ui.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

constexpr float kHealthPerLevel = 0.25f;
constexpr int kSuperWeaponFactor = 3;
constexpr float kHitShakeSeconds = 0.25f;
constexpr float kHitShakeStrength = 1;
constexpr float kDeathImpulse = 150;

}  // namespace

// Gives a fraction, not a percentage: 30 of 120 is 0.25. It drops below 0 after an overkill, and
// MaxHealth must not be 0.
float EnemyController::HealthPercent() const {
  return static_cast<float>(CurrentHealth) / static_cast<float>(MaxHealth);
}

void EnemyController::Awake() {
  SetupPlayer();
  SetupAttacks();
}

void EnemyController::Start() {
  SetupHealthbar();
}

void EnemyController::Update() {
  HandleFallOut();
  UpdateEnemy();
}

const std::string& EnemyController::TemplateName() const {
  return gameObject().name();
}

void EnemyController::SetupPlayer() {
  transform().SetLocalScale(Scale);
  Collider = gameObject().GetComponent<engine::Collider>();
  Rb = gameObject().GetComponent<engine::Rigidbody>();
  // Comes last so that a kind's override finds the scale, Collider and Rb already set.
  CustomizePlayer();
}

void EnemyController::HandleSpawn(glm::vec3 pos, SpawnArea /*area*/) {
  transform().SetPosition(glm::vec3(pos.x, pos.y, kSpawnDepth));
  placedHeight_ = pos.y;
}

glm::vec3 EnemyController::BodyPosition() const {
  return transform().position();
}

void EnemyController::HandleFallOut() {
  // An enemy placed at height 2 is caught at -8 or lower. The first catch kills it; if the body is
  // still that low on a later frame, it is deactivated.
  if (BodyPosition().y > placedHeight_ - kFallOutDepth) return;
  if (!IsDead) {
    Death();
    return;
  }
  gameObject().SetActive(false);
}

void EnemyController::AddToCamera() {
  if (CameraController* camera = GameManager::Instance().CameraController.get()) {
    camera->AddTarget(transform());
  }
  // Set even when there is no camera, so UpdateEnemy does not try again.
  AddedToCamera = true;
}

void EnemyController::SetupHealthbar() {
  if (GameManager::PvpMode) {
    // A duel opponent's numbers come from the player's fighter instead.
    if (auto* melee = gameObject().GetComponent<EnemyStandard>()) melee->SetPvPStats();
  } else {
    // At CurrentLevel 2 a base of 100 becomes 1.5 * 100 = 150. MaxHealth is overwritten, so a
    // second call would scale the scaled value.
    const float scale = 1 + kHealthPerLevel * static_cast<float>(SaveMgr::SaveData->CurrentLevel);
    MaxHealth = RoundHalfEven(scale * static_cast<float>(MaxHealth));
  }
  CurrentHealth = MaxHealth;
  Healthbar = UIPanelGame::CreateHealthbar(transform(), HealthbarOffset);
  if (Healthbar) Healthbar->UpdateFill(static_cast<float>(MaxHealth));  // above 1: full
}

void EnemyController::TakeDamage(int amount) {
  if (IsDead) return;
  // Tripled before anything reads it, so the number shown and the health lost agree: 10 becomes 30
  // in both.
  if (GameManager::SuperWeapon) amount *= kSuperWeaponFactor;
  GameManager& manager = GameManager::Instance();
  if (CameraController* camera = manager.CameraController.get()) {
    camera->Shake(kHitShakeSeconds, kHitShakeStrength);
  }
  SoundMgr::Instance().PlayOneShot(SoundType::Impact);
  ShowDamageNumber(amount, Healthbar.get(), transform());
  EffectMgr::HapticVibrate(VibrateType::Heavy);
  CurrentHealth -= amount;
  if (Healthbar) Healthbar->UpdateFill(HealthPercent());
  StartRoutine(DamageFlash(Renderer));
  // Health is whole, so below 1 means zero or less. The bar and flash are handled first because
  // Death hides the bar.
  const bool kills = CurrentHealth < 1;
  TimeWarp::HitStop(kills);
  if (kills) Death();
}

void EnemyController::Death() {
  // Set before the listeners run, so a hit they cause returns at TakeDamage's guard.
  IsDead = true;
  if (Collider) Collider->SetEnabled(false);
  if (Rb) {
    // Constraints left on could hold the body against the impulse below. Without a fighter the
    // direction stays zero and the impulse pushes nothing.
    Rb->RemoveAllConstraints();
    glm::vec3 away(0);
    if (PlayerController* player = GameManager::Instance().PlayerController.get()) {
      away = Unit(transform().position() - player->transform().position());
    }
    Rb->AddForce(kDeathImpulse * away, engine::ForceMode::Impulse);
  }
  if (Healthbar) Healthbar->gameObject().SetActive(false);
  TraceEnemyDied(*this);
  OnDeath.Raise();
  GameManager& manager = GameManager::Instance();
  // Sampled before the report, because the comparison below needs the change across OnEnemyDeath:
  // an enemy that dies after the win sees true both times and plays no final blow.
  const bool wonBefore = manager.LevelWon;
  manager.OnEnemyDeath(*this);
  // The kill that won the chapter or the duel.
  if (!wonBefore && manager.LevelWon) FinalBlow::Instance().Play(transform());
}

// DistFromPlayer keeps its last value while the enemy is dead, the level is in transition or there
// is no fighter.
void EnemyController::UpdateEnemy() {
  GameManager& manager = GameManager::Instance();
  if (IsDead || manager.InTransition) return;
  PlayerController* player = manager.PlayerController.get();
  if (!player) return;
  DistFromPlayer = glm::distance(transform().position(), player->transform().position());
  if (DistFromPlayer <= kCameraJoinDistance && !AddedToCamera) AddToCamera();
}

}  // namespace game
