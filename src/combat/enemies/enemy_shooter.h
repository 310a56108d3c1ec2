#pragma once

#include "combat/enemies/enemy_controller.h"
#include "data/records.h"
#include "platform/engine/routine.h"

namespace engine {
class RagdollController;
}

namespace game {

class SkinData;
class SwingTelegraph;

// What the archer and the bomber share: a body that stands locked (animation-driven) where it
// was placed and turns to face the fighter, and a routine that from the section's start winds up
// and lets a projectile go, again and again, until it is told to stop. An enemy that stops during
// a wind-up still lets that projectile go. At death the body falls as a ragdoll.
class EnemyShooter : public EnemyController {
 public:
  static constexpr float kLeftShift = 1.5f;    // a spawn at the start or on the left
  static constexpr float kRightShift = -2.5f;  // a spawn on the right

  engine::Ref<game::SkinData> BodyTemplate;  // instantiated under Mesh when created
  engine::Ref<game::SkinData> CurrentSkin;   // the body instance
  engine::Ref<engine::GameObject> ProjectileTemplate;
  engine::Ref<engine::RagdollController> RagdollController;
  engine::Ref<engine::Transform> ProjectileSpawnTransform;  // where projectiles appear
  game::Color Color{1, 1, 1, 1};                            // of the body
  float ShootSpeed = 1;  // seconds between a release and the next wind-up
  glm::vec3 AimDir{0};   // unit direction to the fighter
  bool IsShooting = false;
  // Glints where projectiles appear before each one is let go.
  engine::Ref<SwingTelegraph> Telegraph;

  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;
  void SetupAttacks() override;
  void StartAttacking();

 protected:
  void CustomizePlayer() override;
  void UpdateEnemy() override;
  void Death() override;
  [[nodiscard]] glm::vec3 BodyPosition() const override;

  // The kind's damage growth per chapter reached.
  [[nodiscard]] virtual float DamagePerLevel() const = 0;
  // The animator state of the wind-up and how long it lasts before the release.
  [[nodiscard]] virtual const char* WindUpState() const = 0;
  [[nodiscard]] virtual float WindUpSeconds() const = 0;
  virtual void WindUp() {}
  // The projectile leaves the hand.
  virtual void Release() = 0;

 private:
  engine::Routine StartShooting();
  void Announce(float secondsToRelease);
  // Glints so that the glint peaks as the projectile due in `secondsToRelease` is let go; none
  // if the shooting has stopped by the time it would begin.
  engine::Routine AnnounceRelease(float secondsToRelease);

  engine::Subscription sectionStart_;
  engine::RoutineHandle shooting_;
  engine::RoutineHandle announcing_;
};

}  // namespace game
