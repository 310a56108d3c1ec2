/*
 * Connects a component to its object and the current engine: transform comes from the owning
 * object, enabling is reported to the lifecycle, and routines go to the engine's routine runner
 * with this component as owner. Invoke is a routine that waits, then calls.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {
namespace {

// Takes the action by value so that the coroutine frame owns it through the wait.
Routine InvokeAfter(std::function<void()> action, float seconds) {
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace

// The owner and the awoken and started flags keep their initial values, so a copy begins its own
// lifecycle.
Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      typeName_(other.typeName_),
      typeId_(other.typeId_),
      enabled_(other.enabled_) {}

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle handle) {
  Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  Engine::Current().routines().StopAllOf(*this);
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds) {
  return StartRoutine(InvokeAfter(std::move(action), seconds));
}

}  // namespace engine
