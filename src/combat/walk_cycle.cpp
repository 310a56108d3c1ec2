/*
 * Moves a fighter sideways by writing its transform, and separately animates a ragdoll's legs with
 * timed impulses. The leg routine is started once per owner and then polls: it reads `*isMoving`
 * through the pointer at the start of each round, so the owner turns the kicks on and off by
 * changing its field, without restarting anything.
 */
#include "combat/walk_cycle.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

constexpr double kStepSeconds = 0.25;
constexpr float kKick = 5;

// Kicks leg bones 1 and 3 in opposite directions; `rightSign` picks the half of the
// stride.
void KickLegs(const engine::Transform& walker,
              const std::vector<engine::Ref<engine::Rigidbody>>& legs, float rightSign) {
  // Tested at every kick, because a leg body can be gone by the time a later kick comes. The size
  // test must come first, as it guards the indexing.
  if (legs.size() < 4 || !legs[1] || !legs[3]) return;
  const glm::vec3 right = walker.right();
  const glm::vec3 forward = walker.forward();
  // With `rightSign` 1, bone 1 gets -5 along right and +5 along forward, and bone 3 the exact
  // opposite, so the pair adds no net impulse. With -1 the sideways parts swap and the forward
  // parts stay.
  legs[1]->AddForce(-rightSign * kKick * right + kKick * forward, engine::ForceMode::Impulse);
  legs[3]->AddForce(rightSign * kKick * right - kKick * forward, engine::ForceMode::Impulse);
}

}  // namespace

bool StepSideways(engine::Transform& walker, float dirX, float step, float speed) {
  glm::vec3 position = walker.position();
  const float x = position.x;
  const bool moving = x + dirX != x;
  // From x = 2 with dirX = 3, step 0.02 and speed 10, the factor is 0.2 and x becomes 2.6. The
  // upper clamp keeps a long step from passing x + dirX.
  position.x = x + dirX * std::clamp(step * speed, 0.0f, 1.0f);
  walker.SetPosition(position);
  return moving;
}

namespace {

// `walker` and `isMoving` belong to the routine's owner, and the routine ends with it.
engine::Routine WalkCycle(const engine::Transform* walker,
                          std::vector<engine::Ref<engine::Rigidbody>> legs, const bool* isMoving) {
  co_await engine::WaitSeconds(kStepSeconds);
  for (;;) {
    // Read once per pair of kicks: a flag that drops after the first kick still lets the second,
    // opposite one follow.
    if (*isMoving) {
      KickLegs(*walker, legs, 1);
      co_await engine::WaitSeconds(kStepSeconds);
      KickLegs(*walker, legs, -1);
      co_await engine::WaitSeconds(kStepSeconds);
    } else {
      co_await engine::WaitSeconds(kStepSeconds);
    }
  }
}

}  // namespace

engine::RoutineHandle StartWalkCycle(engine::Component& owner, engine::RoutineHandle running,
                                     std::vector<engine::Ref<engine::Rigidbody>> legs,
                                     const bool* isMoving) {
  // Stopping comes first, so that two cycles do not kick the same legs at once.
  owner.StopRoutine(running);
  return owner.StartRoutine(WalkCycle(&owner.transform(), std::move(legs), isMoving));
}

}  // namespace game
