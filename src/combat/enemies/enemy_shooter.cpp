/*
 * Runs the shared firing cycle and the aiming around it. SetupAttacks starts the cycle at a
 * section's start, and StartShooting then alternates wind-up, release and rest while IsShooting
 * holds. A second routine times the glint ahead of each release, so the warning cannot delay the
 * shot. Meanwhile UpdateEnemy refreshes AimDir each frame for the kinds' Release to use. Death
 * clears IsShooting and hands the body over to fall.
 */
#include "combat/enemies/enemy_shooter.h"

#include <algorithm>

#include "combat/body_parts.h"
#include "combat/collision_groups.h"
#include "combat/enemies/body_release.h"
#include "combat/enemies/swing_telegraph.h"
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
  if (ProjectileSpawnTransform) {
    Telegraph = &ProjectileSpawnTransform->gameObject().AddComponent<SwingTelegraph>();
  }
  if (!CurrentSkin) return;
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  // BigHead 1 gives a head scale of about 1.33, and 3 gives 2.
  if (player && player->BigHead > 0 && CurrentSkin->Head) {
    CurrentSkin->Head->SetLocalScale(1 + static_cast<float>(player->BigHead) / 3);
  }
}

void EnemyShooter::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  // A spawn at x = 10 becomes 7.5 on the right and 11.5 elsewhere.
  pos.x += area == SpawnArea::Right ? kRightShift : kLeftShift;
  EnemyController::HandleSpawn(pos, area);
  if (RagdollController) RagdollController->ToggleRagdoll(true);
  // With a growth of 0.1 at CurrentLevel 5, a Damage of 20 becomes 30. The field is overwritten,
  // so each further call on the same enemy would scale it again.
  const float scale = 1 + DamagePerLevel() * static_cast<float>(SaveMgr::SaveData->CurrentLevel);
  Damage = RoundHalfEven(scale * static_cast<float>(Damage));
}

void EnemyShooter::SetupAttacks() {
  sectionStart_ = GameManager::Instance().OnSectionStart.Subscribe([this] { StartAttacking(); });
  // An enemy created while a section is running has missed its start event, so it begins here.
  if (GameManager::Instance().LevelStarted) StartAttacking();
}

void EnemyShooter::StartAttacking() {
  IsShooting = true;
  // One routine at a time: a second section start must not double the cadence.
  if (shooting_) StopRoutine(shooting_);
  shooting_ = StartRoutine(StartShooting());
}

engine::Routine EnemyShooter::StartShooting() {
  // The first wind-up is all the warning its projectile gets; each later one is announced
  // from the rest before it, so the glint never moves a release.
  Announce(WindUpSeconds());
  while (IsShooting) {
    if (engine::Animator* animator = CurrentSkin ? BodyAnimator(*CurrentSkin) : nullptr) {
      animator->Play(WindUpState());
    }
    WindUp();
    co_await engine::WaitSeconds(WindUpSeconds());
    Release();
    // Counted from this release: a ShootSpeed of 1 and a wind-up of 0.65 put the next one 1.65 s
    // away. Skipped once shooting has been stopped.
    if (IsShooting) Announce(ShootSpeed + WindUpSeconds());
    co_await engine::WaitSeconds(ShootSpeed);
  }
  // Cleared so that StartAttacking does not try to stop a routine that has already ended.
  shooting_ = {};
}

void EnemyShooter::Announce(float secondsToRelease) {
  // One announcement at a time: a restarted cadence must not glint twice.
  if (announcing_) StopRoutine(announcing_);
  announcing_ = StartRoutine(AnnounceRelease(secondsToRelease));
}

engine::Routine EnemyShooter::AnnounceRelease(float secondsToRelease) {
  // The wait before the glint. When the release is nearer than the lead time this is not positive,
  // so the glint starts at once and gets only the time that is left.
  const float quiet = secondsToRelease - SwingTelegraph::kLeadSeconds;
  if (quiet > 0) co_await engine::WaitSeconds(quiet);
  // No waits remain past this point, so a later Announce has nothing to stop.
  announcing_ = {};
  if (IsShooting && !IsDead && Telegraph) {
    Telegraph->Announce(std::min(secondsToRelease, SwingTelegraph::kLeadSeconds));
  }
}

void EnemyShooter::UpdateEnemy() {
  EnemyController::UpdateEnemy();
  if (IsDead) return;
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (!player) return;
  AimDir = Unit(player->transform().position() - transform().position());
  const glm::vec3 level(AimDir.x, 0, AimDir.z);
  // Only the level part turns the body, which stays upright while AimDir keeps the elevation. A
  // fighter straight above or below leaves no level direction, and the facing is kept.
  if (Unit(level) != glm::vec3(0)) transform().LookAlong(level);
}

void EnemyShooter::Death() {
  IsShooting = false;
  // Ends the subscription, so a later section start cannot set a dead enemy shooting again.
  sectionStart_ = {};
  // Taken before the base applies its knock-back, so the difference passed to ReleaseBody is only
  // the velocity that Death added, not what the root already had.
  const glm::vec3 before = Rb ? Rb->velocity() : glm::vec3(0);
  EnemyController::Death();
  ReleaseBody(gameObject(), CurrentSkin.get(), Rb ? Rb->velocity() - before : glm::vec3(0));
}

glm::vec3 EnemyShooter::BodyPosition() const {
  // A released body can fall apart from its root, so after death the pelvis tells where it is.
  if (IsDead && CurrentSkin && CurrentSkin->Pelvis) {
    return CurrentSkin->Pelvis->transform().position();
  }
  return EnemyController::BodyPosition();
}

}  // namespace game
