#include "combat/player_movement.h"

#include "combat/player_controller.h"
#include "combat/walk_cycle.h"
#include "platform/engine/engine.h"

namespace game {

void PlayerMovement::Setup(game::PlayerController& playerController,
                           std::vector<engine::Ref<engine::Rigidbody>> legs) {
  PlayerController = &playerController;
  Legs = std::move(legs);
  walkCycle_ = StartWalkCycle(*this, walkCycle_, Legs, &IsMoving);
}

void PlayerMovement::FixedUpdate() {
  if (PlayerController && PlayerController->enabled()) Move();
}

void PlayerMovement::Update() {
  if (PlayerController && !PlayerController->enabled()) MoveToNextStage();
}

void PlayerMovement::Move() {
  Step(engine::Engine::Current().time().fixedDeltaTime());
}

void PlayerMovement::MoveToNextStage() {
  Step(engine::Engine::Current().time().deltaTime());
}

void PlayerMovement::Step(float timeStep) {
  IsMoving = StepSideways(transform(), PlayerController->Dir.x, timeStep, Speed);
}

}  // namespace game
