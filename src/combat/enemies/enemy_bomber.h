#pragma once

#include "combat/enemies/enemy_shooter.h"

namespace game {

// The ranged enemy that lobs bombs: it stands near its spawn point, faces the fighter and after
// a 0.65 s wind-up throws a bomb, then waits ShootSpeed before the next. It cannot be disarmed.
class EnemyBomber : public EnemyShooter {
 public:
  static constexpr float kWindUpSeconds = 0.65f;
  static constexpr float kDamagePerLevel = 0.05f;
  static constexpr float kLeftThrowDepth = -2.291431f;  // bombs thrown from a left spawn
  // The throw's impulse: a quarter of it sideways along the aim, all of it upward.
  static constexpr float kThrowImpulse = 250;
  static constexpr float kThrowSideways = 0.25f;

  SpawnArea _spawn = SpawnArea::Starting;
  engine::Ref<engine::GameObject> HeldBombTemplate;
  engine::Ref<engine::GameObject> HeldBomb;  // the bomb shown in hand until it is thrown

  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;

  // The bomb's mass that makes the throw's fixed impulse land it on `target`: the lob always
  // leaves at the same angle, and a heavier bomb flies slower and shorter. Kept within limits
  // for targets very near or very far.
  [[nodiscard]] static float LobMass(glm::vec3 from, glm::vec3 target, glm::vec3 impulse);

 protected:
  void CustomizePlayer() override;
  [[nodiscard]] float DamagePerLevel() const override { return kDamagePerLevel; }
  [[nodiscard]] const char* WindUpState() const override { return "Throw"; }
  [[nodiscard]] float WindUpSeconds() const override { return kWindUpSeconds; }
  void WindUp() override;
  void Release() override;
};

}  // namespace game
