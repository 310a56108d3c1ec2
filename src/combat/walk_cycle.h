#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class Component;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// One sideways step of a walking fighter: its world x eases by dirX * clamp(step * speed, 0, 1);
// y and z stay. The transform is moved directly, not through its body. Returns whether the
// step moves it (whether x + dirX differs from x).
bool StepSideways(engine::Transform& walker, float dirX, float step, float speed);

// The stepping of a ragdoll's legs, for the life of `owner`: every 0.25 s while `*isMoving`
// (a field of the owner) holds, leg bones 1 and 3 are kicked forward and back in turn, along
// the right and forward axes of the owner's object. A body with fewer than four leg bodies only
// polls. Stops `running`, the cycle started before, if any.
engine::RoutineHandle StartWalkCycle(engine::Component& owner, engine::RoutineHandle running,
                                     std::vector<engine::Ref<engine::Rigidbody>> legs,
                                     const bool* isMoving);

}  // namespace game
