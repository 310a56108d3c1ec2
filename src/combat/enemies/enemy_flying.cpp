/*
 * Places a flyer at a random offset from its spawn point and each frame clamps its x to the
 * walkway of its stage. HandleSpawn records that stage and the base SetupPlayer finds the
 * Collider; the clamp does nothing until both are present.
 */
#include "combat/enemies/enemy_flying.h"

#include <algorithm>

#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace game {

void EnemyFlying::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  engine::Random& random = engine::Random::Shared();
  const float height = random.Range(kLowestHover, kHighestHover);
  // From x = 4, a left spawn lands between 4 and 5.5, other areas between 2.5 and 5.5.
  const float side = random.Range(area == SpawnArea::Left ? 0 : -kSideSpread, kSideSpread);
  EnemyController::HandleSpawn({pos.x + side, pos.y + height, pos.z}, area);
  stage_ = GameManager::Instance().CurrentStage;
}

void EnemyFlying::SetupPlayer() {
  EnemyController::SetupPlayer();
  // Rebuilt from the meshes under Mesh, so the base's damage flash covers the whole creature.
  Renderer.clear();
  if (!Mesh) return;
  for (engine::MeshRenderer* part :
       Mesh->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    Renderer.emplace_back(*part);
  }
}

void EnemyFlying::UpdateEnemy() {
  // Kept outside the base step, which returns early for the dead, so a thrown body is held too.
  KeepBetweenTheWalls();
  EnemyController::UpdateEnemy();
}

void EnemyFlying::KeepBetweenTheWalls() {
  if (!stage_ || !Collider) return;
  const float radius = Collider->Shape(transform().lossyScale()).radius;
  const Walkway walkway = StageWalkway(*stage_, radius);
  glm::vec3 at = transform().position();
  // With a walkway of -8 to 8, x = 9 becomes 8 and the sideways velocity is cleared, while y and z
  // are untouched.
  const float held = std::clamp(at.x, walkway.minX, walkway.maxX);
  if (held == at.x) return;
  at.x = held;
  transform().SetPosition(at);
  if (Rb) {  // the wall takes what carried it outward
    glm::vec3 velocity = Rb->velocity();
    velocity.x = 0;
    Rb->SetVelocity(velocity);
  }
}

}  // namespace game
