/*
 * Moves a walking enemy by the x of its controller's Dir, unless something stands in the way. Each
 * Update asks FreeDirection for a direction, which becomes 0 when the fighter or another living
 * enemy is ahead, within contact distance and at an overlapping height. The step's result goes
 * into IsMoving, which the walk cycle started by Setup watches through a pointer.
 */
#include "combat/enemies/enemy_movement.h"

#include <cmath>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/walk_cycle.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"

namespace game {

void EnemyMovement::Setup(game::EnemyController& enemyController,
                          std::vector<engine::Ref<engine::Rigidbody>> legs) {
  EnemyController = &enemyController;
  Legs = std::move(legs);
  walkCycle_ = StartWalkCycle(*this, walkCycle_, Legs, &IsMoving);
}

void EnemyMovement::Update() {
  // Until Setup has supplied a controller there is no direction to follow.
  if (!EnemyController) return;
  IsMoving = StepSideways(transform(), FreeDirection(EnemyController->Dir.x),
                          engine::Engine::Current().time().deltaTime(), Speed);
}

namespace {

// The radius of the shell a root stands in, as large as the root is scaled.
float ShellReach(const engine::GameObject& root) {
  const auto* shell = root.GetComponent<engine::CapsuleCollider>();
  // A radius of 0.5 at scale 2 reaches 1; a root without a capsule counts as a point.
  return shell ? shell->radius * root.transform().lossyScale().x : 0.0f;
}

// The heights a root's shell spans, in the world.
struct HeightSpan {
  float low = 0, high = 0;
};

HeightSpan ShellSpan(const engine::GameObject& root) {
  const auto* shell = root.GetComponent<engine::CapsuleCollider>();
  if (!shell) return {};
  const float middle = root.transform().TransformPoint(shell->center).y;
  // A height of 2 at scale 1.5 gives a half of 1.5, so a middle at 1.5 spans 0 to 3.
  const float half = shell->height * root.transform().lossyScale().y / 2;
  return {middle - half, middle + half};
}

// A flyer overhead stands in nobody's way.
bool SameHeight(const engine::GameObject& a, const engine::GameObject& b) {
  const HeightSpan first = ShellSpan(a);
  const HeightSpan second = ShellSpan(b);
  // The comparisons are strict: spans of 0 to 2 and 2 to 4 only touch and do not count as
  // overlapping.
  return first.low < second.high && second.low < first.high;
}

}  // namespace

float EnemyMovement::FreeDirection(float dirX) const {
  if (dirX == 0) return 0;
  const float x = transform().position().x;
  const auto blocks = [&](const engine::Component& other) {
    const float toOther = other.transform().position().x - x;
    // The product is positive only for something ahead: walking with dirX -1 from x = 4, a body at
    // 3 gives 1, one at 5 gives -1. An equal x gives 0 and does not block.
    return dirX * toOther > 0 && std::abs(toOther) <= ContactDistance(other) &&
           SameHeight(gameObject(), other.gameObject());
  };
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (player && !player->IsDead && blocks(*player)) return 0;
  // Nor does it walk into another enemy: they stand side by side, never inside one another.
  bool blocked = false;
  engine::Engine::Current().activeScene().ForEachComponentOfTypeAnyOrder<game::EnemyController>(
      [&](const game::EnemyController& other) {
        // The enemy must skip itself, and the dead do not block. The result is a plain "or", so
        // the visiting order does not matter.
        blocked = blocked || (&other != EnemyController.get() && !other.IsDead && blocks(other));
      });
  return blocked ? 0 : dirX;
}

float EnemyMovement::ContactDistance(const engine::Component& other) const {
  return ShellReach(gameObject()) + ShellReach(other.gameObject());
}

}  // namespace game
