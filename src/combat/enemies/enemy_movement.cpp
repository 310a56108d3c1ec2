#include "combat/enemies/enemy_movement.h"

#include <cmath>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/walk_cycle.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

namespace game {

void EnemyMovement::Setup(game::EnemyController& enemyController,
                          std::vector<engine::Ref<engine::Rigidbody>> legs) {
  EnemyController = &enemyController;
  Legs = std::move(legs);
  walkCycle_ = StartWalkCycle(*this, walkCycle_, Legs, &IsMoving);
}

void EnemyMovement::Update() {
  if (!EnemyController) return;
  IsMoving = StepSideways(transform(), FreeDirection(EnemyController->Dir.x),
                          engine::Engine::Current().time().deltaTime(), Speed);
}

float EnemyMovement::FreeDirection(float dirX) const {
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (!player || player->IsDead) return dirX;
  const float toPlayer = player->transform().position().x - transform().position().x;
  const bool towardPlayer = dirX * toPlayer > 0;
  return towardPlayer && std::abs(toPlayer) <= ContactDistance(*player) ? 0.0f : dirX;
}

namespace {

// The radius of the shell a root stands in, as large as the root is scaled.
float ShellReach(const engine::GameObject& root) {
  const auto* shell = root.GetComponent<engine::CapsuleCollider>();
  return shell ? shell->radius * root.transform().lossyScale().x : 0.0f;
}

}  // namespace

float EnemyMovement::ContactDistance(const engine::Component& fighter) const {
  return ShellReach(gameObject()) + ShellReach(fighter.gameObject());
}

}  // namespace game
