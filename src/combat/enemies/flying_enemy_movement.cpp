/*
 * Steers a flying enemy toward the fighter and turns its contacts into blows. Awake finds the
 * components on the same object and ties Death to the enemy's OnDeath, and Start scales Damage by
 * the current level. Update moves the transform directly, while knock-backs reach the rigid body
 * as impulses whose velocity Update damps away. Touching the fighter's body leads to Attack; being
 * hit by the player's weapon tip starts Swat, which acts at the end of the frame.
 */
#include "combat/enemies/flying_enemy_movement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/unit_vector.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"
#include "save/save_mgr.h"

namespace game {

// With limits -50 and 50, an angle of -60 becomes 300 and is held at 310, 70 is held at 50, and 20
// stays. Only one full turn is added, so the angle must not be below -360.
float FlyingEnemyMovement::ClampAngle(float angle, float from, float to) {
  if (angle < 0) angle += 360;
  if (angle > 180) return std::max(angle, from + 360);
  return std::min(angle, to);
}

void FlyingEnemyMovement::Awake() {
  Animator = gameObject().GetComponent<engine::Animator>();
  Rb = gameObject().GetComponent<engine::Rigidbody>();
  EnemyController = gameObject().GetComponent<game::EnemyController>();
  if (EnemyController) death_ = EnemyController->OnDeath.Subscribe([this] { Death(); });
}

void FlyingEnemyMovement::Start() {
  if (!EnemyController) return;
  // Worked from the enemy's own Damage: 5 at level 5 gives 1.5 * 5 = 7.5, which rounds to the even
  // 8.
  const float scale = 1 + kDamagePerLevel * static_cast<float>(SaveMgr::SaveData->CurrentLevel);
  Damage = RoundHalfEven(scale * static_cast<float>(EnemyController->Damage));
}

void FlyingEnemyMovement::Update() {
  GameManager& manager = GameManager::Instance();
  const PlayerController* player = manager.PlayerController.get();
  if (!manager.LevelStarted || !player) return;
  const float delta = engine::Engine::Current().time().deltaTime();
  const glm::vec3 fighter = player->transform().position();
  // A flyer hovers where the fighter's blade swings, in depth, so a swing at it reaches it.
  const float depth = player->Tip ? player->Tip->position().z : kFlightDepth;
  TargetPos = glm::vec3(fighter.x, fighter.y + kAboveFighter, depth);

  const glm::vec3 here = transform().position();
  const glm::vec3 toTarget = TargetPos - here;
  const float step = Speed * delta;
  // Landing on the target when it is within one step prevents overshooting, and also keeps a zero
  // vector out of normalize.
  transform().SetPosition(glm::length(toTarget) <= step ? TargetPos
                                                        : here + step * glm::normalize(toTarget));

  const float turn = RotSpeed * delta;
  // The creature turns every frame, even when level with its target, until the clamp below stops
  // it; from 0 to 50 degrees takes about 3.3 seconds at the default RotSpeed.
  transform().Rotate(glm::vec3(0, TargetPos.x >= transform().position().x ? -turn : turn, 0));
  const glm::vec3 local = transform().localEulerAngles();
  const float yaw = ClampAngle(transform().eulerAngles().y, -kYawLimit, kYawLimit);
  transform().SetEulerAngles(glm::vec3(local.x, yaw, local.z));

  if (Rb) {
    const glm::vec3 velocity = Rb->velocity();
    // A frame of 0.02 seconds removes a fifth of the velocity. Without the upper clamp, a frame
    // longer than 0.1 seconds would remove more than all of it and reverse the motion.
    Rb->SetVelocity(velocity - velocity * std::clamp(delta * kVelocityDamping, 0.0f, 1.0f));
  }
}

void FlyingEnemyMovement::OnTriggerEnter(engine::Collider& other) {
  // Attack reads the enemy's Scale without a check, so a missing controller has to stop here.
  if (!EnemyController || EnemyController->IsDead) return;
  engine::GameObject& touched = other.gameObject();
  // The touched object itself must carry the rigid body, so other colliders tagged "Player" do not
  // set off a strike.
  if (!touched.CompareTag("Player") || !touched.GetComponent<engine::Rigidbody>()) return;
  Attack(touched);
}

void FlyingEnemyMovement::Attack(engine::GameObject& fighter) {
  if (Animator) Animator->Play("Attack");
  // The pulse is measured from the resting Scale, not the current size, so strikes in quick
  // succession cannot make the creature grow further each time.
  const float rest = EnemyController->Scale;
  engine::TweenScale(transform(), rest * kPulseGrowth, kPulseSeconds)
      .OnComplete([self = engine::Ref<engine::Transform>(transform()), rest] {
        // This runs a pulse later, when the creature may already be gone, hence the checked
        // reference.
        if (self) engine::TweenScale(*self, rest, kPulseSeconds);
      });
  if (auto* player = fighter.GetComponent<PlayerController>()) {
    player->TakeDamage(Damage, DamageSource::Flyer);
  }
  // The push goes to the body at the top of the hierarchy, whichever part was touched.
  engine::GameObject& root = fighter.transform().root().gameObject();
  if (auto* body = root.GetComponent<engine::Rigidbody>()) {
    body->AddForce(kKnockBack * KnockBackDirection(root.transform().position()),
                   engine::ForceMode::Impulse);
  }
}

glm::vec3 FlyingEnemyMovement::KnockBackDirection(glm::vec3 fighter) const {
  // Along the fighter's lane only: a push with any downward part is lost in the floor, and a
  // creature striking from straight above would then hold the fighter in its reach, perched out
  // of the blade's, and never strike again.
  float away = fighter.x - transform().root().position().x;
  // Straight above, there is no side to push to. On a walkway from -10 to 10 with the fighter at
  // 4, away becomes -4 and the push goes left.
  if (away == 0) {
    const StageData* stage = GameManager::Instance().CurrentStage.get();
    const Walkway walkway = stage ? StageWalkway(*stage, 0) : Walkway{};
    away = (walkway.minX + walkway.maxX) / 2 - fighter.x;
  }
  // Only the sign of away counts, so distance does not change the force; zero falls to the right.
  return glm::vec3(away < 0 ? -1 : 1, 0, 0);
}

void FlyingEnemyMovement::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* struck = collision.gameObject;
  // Enemy weapons have a "Tip" as well, so the name alone is not enough and the root's tag decides
  // whose it is.
  if (!struck || struck->name() != "Tip") return;
  engine::GameObject& owner = struck->transform().root().gameObject();
  if (!owner.CompareTag("Player")) return;
  // The direction is fixed at the moment of contact, before the wait in Swat.
  StartRoutine(Swat(Unit(collision.point - owner.transform().position())));
}

engine::Routine FlyingEnemyMovement::Swat(glm::vec3 direction) {
  // The weapon's own hit lands first; a creature it killed is not swatted as well.
  co_await engine::EndOfFrame();
  // Checked after the wait, because the creature may have died during it.
  if (EnemyController && !EnemyController->IsDead && Rb) {
    Rb->AddForce(kSwatImpulse * direction, engine::ForceMode::Impulse);
  }
}

void FlyingEnemyMovement::Death() {
  if (Animator) Animator->SetEnabled(false);
  if (Rb) {
    // Gravity can take hold because disabling this component ends Update, which would otherwise
    // keep steering the creature back to the fighter.
    Rb->SetUseGravity(true);
    Rb->AddTorque(glm::vec3(kDeathSpin, 0, 0), engine::ForceMode::Impulse);
  }
  // The enemy component stays on: a dead creature that falls out of the play space is put away.
  SetEnabled(false);
}

}  // namespace game
