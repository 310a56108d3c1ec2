#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/physics/collision.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// On every weapon tip ("Tip"): decides the fight when the tip's collider touches something. A
// body is damaged and knocked away from the weapon's owner, another tip is parried, a loose body
// is batted away. After any contact the tip and whatever it touched are switched off for a
// short cooldown, so one swing deals one hit.
class HitDetector : public engine::Component {
 public:
  static constexpr float kCooldownSeconds = 0.4f;
  // A weapon is never silenced for longer than this much play.
  static constexpr float kSafetySeconds = 0.51f;
  static constexpr float kPlayerKnockBack = 50;  // a struck player, or the player in a parry
  static constexpr float kEnemyKnockBack = 75;   // a struck enemy or loose body, a parried enemy
  static constexpr float kLift = 1.75f;          // struck bodies rise more than they are pushed
  // A contact this soon after the cooldown with what the tip last touched is the tip still
  // resting in it, not a new blow: it must come out and go in again.
  static constexpr double kRestingContactSeconds = 0.05;

  engine::Ref<engine::Collider> Collider;
  engine::RoutineHandle DisableWeapon;
  int Damage = 1;  // written by the weapon's owner
  bool IsEnemy = false;
  float EnableTimer = 0;  // seconds the collider has been off during play

  HitDetector() = default;
  // Only the authored damage is copied: the rest is found or started when the copy first runs.
  HitDetector(const HitDetector& other) : Component(other), Damage(other.Damage) {}

  void EnableCollider();
  // Switches the own collider and `other` (if given) off for the cooldown.
  void StartDisable(engine::Collider* other);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine Cooldown(engine::Ref<engine::Collider> other);
  // The contact as the other side of it hears it.
  engine::Collision MirroredContact(const engine::Collision& collision);
  void Parry(const engine::Collision& collision, engine::GameObject& owner,
             engine::GameObject& struck);
  void Strike(const engine::Collision& collision, engine::GameObject& owner,
              engine::GameObject& struck);
  // Switches the collider the running cooldown holds off back on, and forgets it.
  void ReleasePendingOther();

  // True for the contact reported as the cooldown re-arms a tip still inside what it touched.
  [[nodiscard]] bool StillTouching(const engine::GameObject& struck) const;

  engine::Ref<engine::Collider> pendingOther_;
  const engine::GameObject* lastTouched_ = nullptr;  // compared only, never followed
  double rearmedAt_ = -1;
  engine::Subscription sectionStart_;
};

}  // namespace game
