#include "combat/player_movement.h"

#include <algorithm>

#include "combat/player_controller.h"
#include "combat/walk_cycle.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"

namespace game {
namespace {

// Half the fighter's width and a little: how near its centre comes to an end wall.
constexpr float kWallClearance = 0.5f;

const StageData* CurrentStage() {
  if (!GameManager::Exists()) return nullptr;
  return GameManager::Instance().CurrentStage.get();
}

}  // namespace

void PlayerMovement::Setup(game::PlayerController& playerController,
                           std::vector<engine::Ref<engine::Rigidbody>> legs) {
  PlayerController = &playerController;
  Legs = std::move(legs);
  walkCycle_ = StartWalkCycle(*this, walkCycle_, Legs, &IsMoving);
}

void PlayerMovement::FixedUpdate() {
  if (PlayerController && PlayerController->enabled()) Move();
  LoseIfFallen();
}

void PlayerMovement::Update() {
  if (PlayerController && !PlayerController->enabled()) MoveToNextStage();
}

void PlayerMovement::Move() {
  const float fromX = transform().position().x;
  Step(engine::Engine::Current().time().fixedDeltaTime());
  KeepOnStage(fromX);
}

void PlayerMovement::MoveToNextStage() {
  Step(engine::Engine::Current().time().deltaTime());
}

void PlayerMovement::Step(float timeStep) {
  IsMoving = StepSideways(transform(), PlayerController->Dir.x, timeStep, Speed);
}

// Walking never carries the body past a wall; what physics did to it is left alone.
void PlayerMovement::KeepOnStage(float fromX) {
  const StageData* stage = CurrentStage();
  if (!stage) return;
  const Walkway walkway = StageWalkway(*stage, kWallClearance);
  glm::vec3 position = transform().position();
  const float x =
      std::clamp(position.x, std::min(fromX, walkway.minX), std::max(fromX, walkway.maxX));
  if (x == position.x) return;
  position.x = x;
  transform().SetPosition(position);
}

void PlayerMovement::LoseIfFallen() {
  const StageData* stage = CurrentStage();
  if (!stage || !FellOutOfPlay(*stage, transform().position())) return;
  GameManager::Instance().Lose();
}

}  // namespace game
