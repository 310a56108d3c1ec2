/*
 * Turns the collisions of a weapon's tip into damage, knock-back, sound and effects.
 * OnCollisionEnter drops contacts that must not count, then sends tip against tip to Parry and
 * other contacts with a rigid body to Strike. Both call StartDisable, whose Cooldown routine
 * switches the tip and the struck collider off and later on again. pendingOther_ remembers the
 * struck collider in case the routine is cut short, and Update re-arms a tip that has stayed off
 * too long.
 */
#include "combat/hit_detector.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/effect_mgr.h"
#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/hit_effect.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "combat/unit_vector.h"
#include "core/object_pooler.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/trace.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

constexpr glm::quat kNoRotation(1, 0, 0, 0);
constexpr float kParryPauseSeconds = 0.35f;
constexpr Color kUnknownEnemyColor(1, 0, 0, 1);

void Push(engine::GameObject& object, glm::vec3 impulse) {
  if (auto* body = object.GetComponent<engine::Rigidbody>()) {
    body->AddForce(impulse, engine::ForceMode::Impulse);
  }
}

// A body switched off by its enemy's death stays off: the cooldown must not make a corpse solid.
void SwitchBackOn(engine::Collider& other) {
  engine::GameObject& owner = other.transform().root().gameObject();
  const auto* enemy = owner.GetComponent<EnemyController>();
  if (enemy && enemy->IsDead) return;
  other.SetEnabled(true);
}

}  // namespace

void HitDetector::Start() {
  Collider = gameObject().GetComponent<engine::Collider>();
  // Read once from the root, so the tip must already be attached to its fighter when Start runs.
  IsEnemy = transform().root().gameObject().CompareTag("Enemy");
  GameManager& manager = GameManager::Instance();
  if (manager.LevelStarted) {
    // Tips are built switched off: one that arrives mid-section is armed at once.
    EnableCollider();
    return;
  }
  // Until the section starts the tip stays off and cannot hit; the event arms it.
  sectionStart_ = manager.OnSectionStart.Subscribe([this] { EnableCollider(); });
  if (Collider) Collider->SetEnabled(false);
}

void HitDetector::EnableCollider() {
  if (Collider) Collider->SetEnabled(true);
}

void HitDetector::Update() {
  const GameManager& manager = GameManager::Instance();
  // Any of these resets the timer, so only an unbroken stretch of being off during a running
  // section counts towards kSafetySeconds.
  if (!Collider || Collider->enabled() || manager.InTransition || !manager.LevelStarted) {
    EnableTimer = 0;
    return;
  }
  EnableTimer += engine::Engine::Current().time().deltaTime();
  if (EnableTimer < kSafetySeconds) return;
  Collider->SetEnabled(true);
  EnableTimer = 0;
}

void HitDetector::OnDisable() {
  // The cooldown dies with the object; whatever it struck must not stay switched off for good.
  ReleasePendingOther();
  DisableWeapon = {};
}

void HitDetector::StartDisable(engine::Collider* other) {
  if (!gameObject().activeInHierarchy()) return;
  // A new hit replaces a running cooldown. The stopped routine can no longer switch its struck
  // collider back on, so that is done here before pendingOther_ is overwritten.
  if (DisableWeapon) {
    StopRoutine(DisableWeapon);
    DisableWeapon = {};
    ReleasePendingOther();
  }
  DisableWeapon = StartRoutine(Cooldown(other));
}

void HitDetector::ReleasePendingOther() {
  if (pendingOther_) SwitchBackOn(*pendingOther_);
  pendingOther_ = {};
}

// The Ref is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's argument could dangle after the wait.
engine::Routine HitDetector::Cooldown(engine::Ref<engine::Collider> other) {
  pendingOther_ = other;
  if (other) other->SetEnabled(false);
  if (Collider) Collider->SetEnabled(false);
  co_await engine::WaitSeconds(kCooldownSeconds);
  pendingOther_ = {};
  DisableWeapon = {};
  // The stage transition manages the weapon from here.
  if (GameManager::Instance().InTransition) co_return;
  EnableTimer = 0;
  // Noted before the collider goes on, so that a contact reported on re-arming is already
  // recognised by StillTouching.
  rearmedAt_ = engine::Engine::Current().time().timeSeconds();
  if (Collider) Collider->SetEnabled(true);
  if (other) SwitchBackOn(*other);
}

// After re-arming, weapons still pressed together report a fresh contact, which would deal damage
// again without a new swing. For kRestingContactSeconds the last root touched is therefore
// ignored, while any other root counts at once.
bool HitDetector::StillTouching(const engine::GameObject& struck) const {
  const double now = engine::Engine::Current().time().timeSeconds();
  return &struck == lastTouched_ && rearmedAt_ >= 0 && now - rearmedAt_ <= kRestingContactSeconds;
}

void HitDetector::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  engine::GameObject& owner = transform().root().gameObject();
  engine::GameObject& struck = collision.gameObject->transform().root().gameObject();
  // Also keeps a parry from being handled twice: once the enemy tip has answered the mirrored
  // contact its collider is off, and the physics' own report ends here.
  if (&struck == &owner || !Collider || !Collider->enabled() || !gameObject().activeInHierarchy()) {
    return;
  }
  // Enemies never hurt each other.
  if (IsEnemy && struck.CompareTag("Enemy")) return;
  if (StillTouching(struck)) return;
  lastTouched_ = &struck;
  // Tested before the rigid body, because a tip carries one of its own and would otherwise count
  // as a strike on its holder. The stage has none, so touching it does nothing more.
  if (collision.gameObject->name() == "Tip") {
    Parry(collision, owner, struck);
  } else if (collision.rigidbody) {
    Strike(collision, owner, struck);
  }
}

// The same contact as the other side would see it: the colliders swap places and the normal and
// velocity change sign, while the point stays as it was.
engine::Collision HitDetector::MirroredContact(const engine::Collision& collision) {
  engine::Collision mirrored = collision;
  mirrored.gameObject = &gameObject();
  mirrored.collider = Collider.get();
  mirrored.thisCollider = collision.collider;
  mirrored.rigidbody = gameObject().GetComponent<engine::Rigidbody>();
  mirrored.normal = -collision.normal;
  mirrored.relativeVelocity = -collision.relativeVelocity;
  return mirrored;
}

// The enemy's tip does the real work. The player's tip only passes the contact on and starts its
// own cooldown, so the sound, the effect and the damage happen once per parry.
void HitDetector::Parry(const engine::Collision& collision, engine::GameObject& owner,
                        engine::GameObject& player) {
  if (!IsEnemy) {
    // The enemy tip answers this same contact. It must hear it while both tips are still armed,
    // whichever side the physics reports first: the cooldown below switches it off.
    if (auto* answer = collision.gameObject->GetComponent<HitDetector>()) {
      answer->OnCollisionEnter(MirroredContact(collision));
    }
    StartDisable(collision.collider);
    return;
  }
  StartDisable(collision.collider);
  engine::Trace::Record("Parry");
  SoundMgr::Instance().PlayOneShot(SoundType::Clash);
  auto* enemy = owner.GetComponent<EnemyController>();
  const glm::vec3 at = collision.point;
  ObjectPooler::Instance().SpawnFromPool("YellowHit", at, kNoRotation);
  const auto* fighter = player.GetComponent<PlayerController>();
  if (enemy && fighter && fighter->PiercingDamage > 0) {
    // This may kill the enemy, which is why IsDead is checked again below: the player is still
    // pushed back, but the dead enemy gets no push, pause or vibration.
    enemy->TakeDamage(2 * fighter->PiercingDamage);
  }
  // Each is pushed away from the other through the point of contact: with the enemy at x = 0, the
  // player at 4 and the contact at 2, the player goes towards +x and the enemy towards -x.
  Push(player, kPlayerKnockBack * Unit(at - owner.transform().position()));
  if (enemy && enemy->IsDead) return;
  Push(owner, kEnemyKnockBack * Unit(at - player.transform().position()));
  // dynamic_cast gives null for a null enemy as well as for another kind, so both skip the pause.
  if (auto* melee = dynamic_cast<EnemyStandard*>(enemy); melee && melee->Follower) {
    melee->Follower->Disable(kParryPauseSeconds);
  }
  EffectMgr::HapticVibrate(VibrateType::Light);
}

void HitDetector::Strike(const engine::Collision& collision, engine::GameObject& owner,
                         engine::GameObject& struck) {
  const glm::vec3 at = collision.point;
  // One unit nearer the camera, so the burst is drawn in front of the bodies.
  const glm::vec3 effectAt(at.x, at.y, at.z - 1);
  float knockBack = kEnemyKnockBack;
  if (struck.CompareTag("Player")) {
    if (auto* fighter = struck.GetComponent<PlayerController>()) {
      fighter->ShowHitBurst(effectAt);
      fighter->TakeDamage(Damage);
    }
    knockBack = kPlayerKnockBack;
  } else if (struck.CompareTag("Enemy")) {
    auto* enemy = struck.GetComponent<EnemyController>();
    if (enemy) enemy->TakeDamage(Damage);
    GameManager::Instance().IncreaseHitCombo();
    // Other kinds of enemy, or a tagged root without a controller, get the red fallback colour.
    const auto* melee = dynamic_cast<const EnemyStandard*>(enemy);
    HitEffect::SpawnAt(effectAt, melee ? melee->Color : kUnknownEnemyColor, Side::Enemy);
  } else if (auto* arrow = struck.GetComponent<ArrowController>()) {
    // The arrow answers this same contact. It must hear it while its collider is still in the
    // world, whichever side the physics reports first: the cooldown below switches it off.
    arrow->MeetBlade(MirroredContact(collision));
  }
  // Only the vertical part is scaled by kLift, so the push is no longer exactly knockBack long
  // unless the direction is level. Push does nothing if the struck root has no rigid body.
  const glm::vec3 away = Unit(at - owner.transform().position());
  Push(struck, knockBack * glm::vec3(away.x, kLift * away.y, away.z));
  StartDisable(collision.collider);
}

}  // namespace game
