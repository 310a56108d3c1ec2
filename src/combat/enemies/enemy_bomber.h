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
  // The throw's upward impulse; the sideways part is what brings the bomb down on its target.
  static constexpr float kThrowImpulse = 250;

  SpawnArea _spawn = SpawnArea::Starting;
  engine::Ref<engine::GameObject> HeldBombTemplate;
  engine::Ref<engine::GameObject> HeldBomb;  // the bomb shown in hand until it is thrown

  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;

  // The impulse that lobs a bomb of `mass` from `from` down onto `target` under `gravity`: the
  // upward kThrowImpulse fixes how long it flies until it falls back to the target's height,
  // and the sideways part covers the distance in that time. A target above the lob's top is
  // aimed at as the bomb passes its top.
  [[nodiscard]] static glm::vec3 LobImpulse(glm::vec3 from, glm::vec3 target, float mass,
                                            float gravity);

 protected:
  void CustomizePlayer() override;
  [[nodiscard]] float DamagePerLevel() const override { return kDamagePerLevel; }
  [[nodiscard]] const char* WindUpState() const override { return "Throw"; }
  [[nodiscard]] float WindUpSeconds() const override { return kWindUpSeconds; }
  void WindUp() override;
  void Release() override;
};

}  // namespace game
