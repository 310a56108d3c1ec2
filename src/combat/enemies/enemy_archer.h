#pragma once

#include "combat/enemies/enemy_shooter.h"

namespace game {

class WeaponData;

// The ranged enemy with a bow: it stands where it was placed, faces the fighter, bends its
// spine to aim and looses an arrow every 0.1 s draw plus ShootSpeed. A hit may knock the bow out
// of its hands; a disarmed archer shoots no more but keeps turning to face the fighter.
class EnemyArcher : public EnemyShooter {
 public:
  static constexpr float kDrawSeconds = 0.1f;
  static constexpr float kDamagePerLevel = 0.1f;

  float DisarmChanceModifier = 1;        // higher is harder to disarm
  engine::Ref<engine::Transform> Spine;  // the bone turned to aim
  engine::Ref<game::WeaponData> BowTemplate;
  engine::Ref<game::WeaponData> Weapon;  // the bow held, dropped on disarm or death
  float ShootPower = 10;                 // arrow speed, units per second
  bool Disarmed = false;

  void TakeDamage(int amount) override;
  void Disarm();
  // The skin in the colour-blind palette's archer colour, or in the archer's own.
  void ShowPalette();

 protected:
  void CustomizePlayer() override;
  void UpdateEnemy() override;
  void Death() override;

  [[nodiscard]] float DamagePerLevel() const override { return kDamagePerLevel; }
  [[nodiscard]] const char* WindUpState() const override { return "Shoot"; }
  [[nodiscard]] float WindUpSeconds() const override { return kDrawSeconds; }
  void Release() override;

 private:
  void DropWeapon();
};

}  // namespace game
