/*
 * Holds a coin still to the pull until its delay has passed, then steps it towards its target each
 * fixed update and deactivates it on arrival.
 */
#include "progression/cash_collect.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"

namespace game {

void CashCollect::Setup(engine::Transform& target) {
  Target = &target;
  Vacuum = false;  // a reused coin waits again
  Pull.Speed = PickUpPull::kStartSpeed;
  // A delay left from an earlier use would otherwise start the pull too soon.
  StopAllRoutines();
  StartRoutine(Delay());
}

engine::Routine CashCollect::Delay() {
  co_await engine::WaitSeconds(kDelaySeconds);
  Vacuum = true;
}

void CashCollect::FixedUpdate() {
  if (!Vacuum || !Target) return;
  const glm::vec3 aim = PickUpAim(Target->position());
  const float dt = engine::Engine::Current().time().fixedDeltaTime();
  const glm::vec3 next = Pull.Step(transform().position(), aim, dt);
  transform().SetPosition(next);
  if (glm::distance(next, aim) <= kVanishDistance) {
    Vacuum = false;
    gameObject().SetActive(false);
  }
}

}  // namespace game
