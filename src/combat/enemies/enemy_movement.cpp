#include "combat/enemies/enemy_movement.h"

#include "combat/enemies/enemy_controller.h"
#include "combat/walk_cycle.h"
#include "platform/engine/engine.h"

namespace game {

void EnemyMovement::Setup(game::EnemyController& enemyController,
                          std::vector<engine::Ref<engine::Rigidbody>> legs) {
  EnemyController = &enemyController;
  Legs = std::move(legs);
  walkCycle_ = StartWalkCycle(*this, walkCycle_, Legs, &IsMoving);
}

void EnemyMovement::Update() {
  if (!EnemyController) return;
  IsMoving = StepSideways(transform(), EnemyController->Dir.x,
                          engine::Engine::Current().time().deltaTime(), Speed);
}

}  // namespace game
