#pragma once

#include "core/singleton.h"
#include "core/state.h"
#include "platform/engine/trace.h"

namespace game {

// A state machine whose transitions are timed routines: the old state's exit routine runs to
// its end, then the new state becomes current and its enter routine runs to its end. Requests
// made while a transition runs, or for the current state, are dropped, not queued.
template <class T>
class StateMachine : public Singleton<T> {
 public:
  State* CurrentState = nullptr;

  void SetState(State& state) {
    if (InTransition || &state == CurrentState) return;
    this->StartRoutine(TransitiontoState(&state));
  }

  [[nodiscard]] bool inTransition() const { return InTransition; }

  void Update() override {
    if (InTransition || !CurrentState) return;
    CurrentState->UpdateState();
  }

 private:
  engine::Routine TransitiontoState(State* state) {
    InTransition = true;
    if (CurrentState) co_await CurrentState->ExitState();
    CurrentState = state;
    engine::Trace::Record(state->Name());
    co_await state->EnterState();
    InTransition = false;
  }

  bool InTransition = false;
};

}  // namespace game
