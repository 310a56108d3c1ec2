#include "combat/player_movement.h"

#include <algorithm>
#include <cmath>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/walk_cycle.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

// Half the fighter's width and a little: how near its centre comes to an end wall.
constexpr float kWallClearance = 0.5f;
// Two shells' radii and a little: how near walking brings the fighter's centre to an enemy's.
// Walking moves the transform directly, so without it the fighter would step through.
constexpr float kEnemyClearance = 0.75f;
// A root this near the floor's top, above the floor, stands on the stage.
constexpr float kStandingHeight = 0.5f;
// An enemy whose root is this far above or below the fighter's is not in its way.
constexpr float kSameFooting = 1.0f;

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

// Walking never carries the body past a wall or into a living enemy; what physics did to it is
// left alone.
void PlayerMovement::KeepOnStage(float fromX) {
  const StageData* stage = CurrentStage();
  if (!stage) return;
  const Walkway walkway = StageWalkway(*stage, kWallClearance);
  glm::vec3 position = transform().position();
  float low = walkway.minX;
  float high = walkway.maxX;
  engine::Engine::Current().activeScene().ForEachComponentOfTypeAnyOrder<EnemyController>(
      [&](const EnemyController& enemy) {
        const glm::vec3 at = enemy.transform().position();
        if (enemy.IsDead || std::abs(at.y - position.y) > kSameFooting) return;
        if (at.x >= fromX) high = std::min(high, at.x - kEnemyClearance);
        if (at.x < fromX) low = std::max(low, at.x + kEnemyClearance);
      });
  const float x = std::clamp(position.x, std::min(fromX, low), std::max(fromX, high));
  if (x == position.x) return;
  position.x = x;
  transform().SetPosition(position);
}

// Only a fighter that has stood on the stage's floor can fall off it; one elsewhere, or on a
// stage without a floor, is left alone.
void PlayerMovement::LoseIfFallen() {
  const StageData* stage = CurrentStage();
  if (!stage || !stage->Mesh) return;
  const glm::vec3 at = transform().position();
  const engine::Bounds floor = MeshBounds(*stage);
  const bool standing = at.x >= floor.min().x && at.x <= floor.max().x &&
                        std::abs(at.y - floor.max().y) < kStandingHeight;
  if (standing) stoodOn_ = stage;
  if (stoodOn_.get() == stage && FellOutOfPlay(*stage, at)) GameManager::Instance().Lose();
}

}  // namespace game
