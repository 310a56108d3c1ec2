#include "combat/enemies/enemy_shooter.h"

#include "combat/body_parts.h"
#include "combat/collision_groups.h"
#include "combat/enemies/body_release.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/unit_vector.h"
#include "flow/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"

namespace game {

void EnemyShooter::CustomizePlayer() {
  if (BodyTemplate) {
    CurrentSkin = &engine::Instantiate(*BodyTemplate, Mesh.get());
    AssignBodyGroups(*CurrentSkin, kEnemyGroups);
    Renderer = SkinRenderers(*CurrentSkin);
    RagdollController = BodyRagdoll(*CurrentSkin);
    SetSkinColor(Renderer, Color);
  }
  if (!CurrentSkin) return;
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (player && player->BigHead > 0 && CurrentSkin->Head) {
    CurrentSkin->Head->SetLocalScale(1 + static_cast<float>(player->BigHead) / 3);
  }
}

void EnemyShooter::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  pos.x += area == SpawnArea::Right ? kRightShift : kLeftShift;
  EnemyController::HandleSpawn(pos, area);
  if (RagdollController) RagdollController->ToggleRagdoll(true);
  const float scale = 1 + DamagePerLevel() * static_cast<float>(SaveMgr::SaveData->CurrentLevel);
  Damage = RoundHalfEven(scale * static_cast<float>(Damage));
}

void EnemyShooter::SetupAttacks() {
  sectionStart_ = GameManager::Instance().OnSectionStart.Subscribe([this] { StartAttacking(); });
  if (GameManager::Instance().LevelStarted) StartAttacking();
}

void EnemyShooter::StartAttacking() {
  IsShooting = true;
  // One routine at a time: a second section start must not double the cadence.
  if (shooting_) StopRoutine(shooting_);
  shooting_ = StartRoutine(StartShooting());
}

engine::Routine EnemyShooter::StartShooting() {
  while (IsShooting) {
    if (engine::Animator* animator = CurrentSkin ? BodyAnimator(*CurrentSkin) : nullptr) {
      animator->Play(WindUpState());
    }
    WindUp();
    co_await engine::WaitSeconds(WindUpSeconds());
    Release();
    co_await engine::WaitSeconds(ShootSpeed);
  }
  shooting_ = {};
}

void EnemyShooter::UpdateEnemy() {
  EnemyController::UpdateEnemy();
  if (IsDead) return;
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (!player) return;
  AimDir = Unit(player->transform().position() - transform().position());
  const glm::vec3 level(AimDir.x, 0, AimDir.z);
  if (Unit(level) != glm::vec3(0)) transform().LookAlong(level);
}

void EnemyShooter::Death() {
  IsShooting = false;
  sectionStart_ = {};
  const glm::vec3 before = Rb ? Rb->velocity() : glm::vec3(0);
  EnemyController::Death();
  ReleaseBody(gameObject(), CurrentSkin.get(), Rb ? Rb->velocity() - before : glm::vec3(0));
}

glm::vec3 EnemyShooter::BodyPosition() const {
  if (IsDead && CurrentSkin && CurrentSkin->Pelvis) {
    return CurrentSkin->Pelvis->transform().position();
  }
  return EnemyController::BodyPosition();
}

}  // namespace game
