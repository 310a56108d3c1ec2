#include "combat/enemies/arrow_controller.h"

#include "combat/enemies/touched_body.h"

#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "combat/unit_vector.h"
#include "core/object_pooler.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"
#include "progression/mission_controller.h"

namespace game {
namespace {

constexpr int kSpinDrawLimit = 360;  // each axis of the spin is drawn in [-360, 360)

PlayerController* StruckFighter(const engine::Collider& collider) {
  engine::GameObject* body = TouchedBody(collider);
  return body && body->CompareTag("Player") ? body->GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void ArrowController::Setup(int damage, float speed) {
  Damage = damage;
  Speed = speed;
  StartLifetime();
}

void ArrowController::StartLifetime() {
  StartRoutine(Lifetime());
}

engine::Routine ArrowController::Lifetime() {
  co_await engine::WaitSeconds(kLifeSeconds);
  Retire();
}

void ArrowController::Retire() {
  ObjectPooler::Instance().PutBack(gameObject());
  // Undone while it is out of play, so that it wakes as a new arrow does: a deflected arrow
  // tumbled as a loose body with its trigger off, and a trail starts where the arrow is loosed.
  IsDead = false;
  if (Rb) {
    Rb->SetKinematic(true);
    Rb->SetUseGravity(false);
  }
  if (HitTrigger) HitTrigger->SetEnabled(true);
  if (auto* trail = gameObject().GetComponent<engine::TrailRenderer>()) trail->Clear();
}

void ArrowController::Update() {
  if (IsDead) return;
  transform().SetPosition(transform().position() +
                          transform().forward() * Speed *
                              engine::Engine::Current().time().deltaTime());
}

void ArrowController::OnTriggerEnter(engine::Collider& other) {
  if (IsDead) return;
  PlayerController* fighter = StruckFighter(other);
  if (!fighter) return;
  // The body bursts as it does under a blade, a unit in front of where it was struck.
  fighter->ShowHitBurst(transform().position() - glm::vec3(0, 0, 1));
  fighter->TakeDamage(Damage, DamageSource::Arrow);
  Retire();
}

void ArrowController::OnCollisionEnter(const engine::Collision& collision) {
  MeetBlade(collision);
}

void ArrowController::MeetBlade(const engine::Collision& collision) {
  engine::GameObject* struck = collision.gameObject;
  // Deflected once: a tumbling arrow that meets the blade again is only a loose body.
  if (IsDead || !struck || struck->name() != "Tip") return;
  if (!struck->transform().root().gameObject().CompareTag("Player")) return;
  Deflect(collision.point);
}

void ArrowController::Deflect(glm::vec3 point) {
  IsDead = true;
  engine::Trace::Record("ArrowDeflected");
  if (Rb) {
    Rb->SetUseGravity(true);
    Rb->SetKinematic(false);
    Rb->SetVelocity(glm::vec3(0));
    Rb->RemoveAllConstraints();
    Rb->AddForce(kDeflectImpulse * Unit(point - transform().position()),
                 engine::ForceMode::Impulse);
    engine::Random& random = engine::Random::Shared();
    const int a = random.Range(-kSpinDrawLimit, kSpinDrawLimit);
    const int b = random.Range(-kSpinDrawLimit, kSpinDrawLimit);
    const int c = random.Range(-kSpinDrawLimit, kSpinDrawLimit);
    Rb->AddTorque(kDeflectSpin * Unit(glm::vec3(a, b, c)), engine::ForceMode::Impulse);
  }
  if (HitTrigger) HitTrigger->SetEnabled(false);
  ObjectPooler::Instance().SpawnFromPool("YellowHit", point, glm::quat(1, 0, 0, 0));
  SoundMgr::Instance().PlayOneShot(SoundType::Clash);
  MissionController::Instance().AddProgress(MissionType::DEFLECTARROW, 1);
}

}  // namespace game
