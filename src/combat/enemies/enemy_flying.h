#pragma once

#include "combat/enemies/enemy_controller.h"

namespace game {

// The small flying creature: no weapon and no ragdoll. It is placed high above its spawn point;
// its flight and its contact attack are FlyingEnemyMovement's, and everything else (health,
// damage, death, the camera) is the base enemy's.
class EnemyFlying : public EnemyController {
 public:
  static constexpr float kLowestHover = 3;
  static constexpr float kHighestHover = 6;
  static constexpr float kSideSpread = 1.5f;

  // Draws a height above the spot, then a sideways offset: only to the right from a left spawn.
  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;

 protected:
  void SetupPlayer() override;
};

}  // namespace game
