#include "combat/enemies/bomb_controller.h"

#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/touched_body.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/sound_mgr.h"
#include "combat/unit_vector.h"
#include "core/object_pooler.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/trace.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "progression/mission_controller.h"

namespace game {

void BombController::Setup(int damage) {
  Damage = damage;
  StartArming();
}

void BombController::StartArming() {
  thrownHeight_ = transform().position().y;
  StartRoutine(Arming());
}

engine::Routine BombController::Arming() {
  if (Collider) Collider->SetEnabled(false);
  co_await engine::WaitSeconds(kArmingSeconds);
  if (Collider && !IsExploded) Collider->SetEnabled(true);
}

void BombController::Update() {
  if (IsExploded) return;
  if (transform().position().y < thrownHeight_ - kFallOutDepth) {
    Retire();
    return;
  }
  if (Rb) {
    Rb->AddForce(glm::vec3(0, -engine::Engine::Current().time().deltaTime(), 0),
                 engine::ForceMode::Force);
  }
}

void BombController::OnTriggerEnter(engine::Collider& other) {
  if (IsExploded || GameManager::Instance().InTransition) return;
  if (other.gameObject().name() == "Tip") {
    Bounce(other.gameObject());
    return;
  }
  engine::GameObject* bone = TouchedBody(other);
  if (!bone) {
    Explode("stage");  // the floor, a wall
    return;
  }
  // A ragdoll bone answers as the fighter it belongs to.
  engine::GameObject* touched = &bone->transform().root().gameObject();
  if (touched->CompareTag("Player")) {
    if (auto* fighter = touched->GetComponent<PlayerController>()) {
      fighter->TakeDamage(Damage, DamageSource::Bomb);
    }
    Explode("player");
  } else if (touched->CompareTag("Enemy")) {
    if (auto* enemy = touched->GetComponent<EnemyController>()) {
      const int amount = RoundHalfEven(static_cast<float>(Damage) * 0.5f);
      if (!enemy->IsDead && amount >= enemy->CurrentHealth) {
        MissionController::Instance().AddProgress(MissionType::BOMBKILL, 1);
      }
      enemy->TakeDamage(amount);
    }
    Explode("enemy");
  }
}

void BombController::Bounce(const engine::GameObject& tip) {
  engine::Trace::Record("BombBounced");
  const glm::vec3 away = Unit(tip.transform().position() - transform().position());
  if (Rb) {
    Rb->SetVelocity(glm::vec3(0));
    // Along the lane only: the blade swings in front of the bodies, so a push in depth would send
    // the bomb off the back of the stage, never to land on anyone.
    Rb->AddForce(glm::vec3(-kBatSideways * away.x, kBatUpward, 0), engine::ForceMode::Impulse);
  }
  ObjectPooler::Instance().SpawnFromPool("YellowHit", transform().position(),
                                         glm::quat(1, 0, 0, 0));
  SoundMgr::Instance().PlayOneShot(SoundType::Clash);
  MissionController::Instance().AddProgress(MissionType::BOUNCEBOMB, 1);
}

void BombController::Explode(const char* on) {
  IsExploded = true;
  engine::Trace::Record("BombExploded", [on] { return nlohmann::ordered_json{{"on", on}}; });
  if (Rb) {
    Rb->SetVelocity(glm::vec3(0));
    Rb->SetKinematic(true);
  }
  if (Model) Model->SetActive(false);
  if (ExplodeParticles) {
    ExplodeParticles->SetActive(true);
    if (auto* particles = ExplodeParticles->GetComponent<engine::ParticleSystem>()) {
      particles->Play();
    }
  }
  SoundMgr::Instance().PlayOneShot(SoundType::Explode);
  StartRoutine(FadeOut());
}

engine::Routine BombController::FadeOut() {
  co_await engine::WaitSeconds(kFadeSeconds);
  Retire();
}

void BombController::Retire() {
  ObjectPooler::Instance().PutBack(gameObject());
  // Undone while it is out of play, so that it wakes as a new bomb does: an exploded bomb was
  // held still with its shell hidden and its flame showing, one that fell out of play may still
  // have been arming, and the fuse's smoke starts afresh.
  IsExploded = false;
  if (Rb) Rb->SetKinematic(false);
  if (Collider) Collider->SetEnabled(true);
  if (Model) {
    Model->SetActive(true);
    if (auto* trail = Model->GetComponent<engine::TrailRenderer>()) trail->Clear();
  }
  if (ExplodeParticles) {
    if (auto* particles = ExplodeParticles->GetComponent<engine::ParticleSystem>()) {
      particles->Stop();
    }
    ExplodeParticles->SetActive(false);
  }
}

}  // namespace game
