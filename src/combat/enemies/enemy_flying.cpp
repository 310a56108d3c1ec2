#include "combat/enemies/enemy_flying.h"

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"

namespace game {

void EnemyFlying::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  engine::Random& random = engine::Random::Shared();
  const float height = random.Range(kLowestHover, kHighestHover);
  const float side = random.Range(area == SpawnArea::Left ? 0 : -kSideSpread, kSideSpread);
  EnemyController::HandleSpawn({pos.x + side, pos.y + height, pos.z}, area);
}

void EnemyFlying::SetupPlayer() {
  EnemyController::SetupPlayer();
  Renderer.clear();
  if (!Mesh) return;
  for (engine::MeshRenderer* part :
       Mesh->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    Renderer.emplace_back(*part);
  }
}

}  // namespace game
