#pragma once

#include "combat/enemies/enemy_controller.h"
#include "platform/engine/ref.h"

namespace game {

class StageData;

// The small flying creature: no weapon and no ragdoll. It is placed high above its spawn point;
// its flight and its contact attack are FlyingEnemyMovement's, and everything else (health,
// damage, death, the camera) is the base enemy's. It hovers higher than a stage's end walls
// rise, so it is held between them even above their tops: a killing blow cannot throw it out.
class EnemyFlying : public EnemyController {
 public:
  static constexpr float kLowestHover = 3;
  static constexpr float kHighestHover = 6;
  static constexpr float kSideSpread = 1.5f;

  // Draws a height above the spot, then a sideways offset: only to the right from a left spawn.
  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;

 protected:
  void SetupPlayer() override;
  void UpdateEnemy() override;

 private:
  void KeepBetweenTheWalls();

  engine::Ref<StageData> stage_;  // the one it was spawned on
};

}  // namespace game
