#pragma once

#include "platform/engine/routine.h"

namespace game {

// One state of a state machine. Enter and exit are timed routines that the machine runs on its
// own component; UpdateState runs every frame while the state is current and no transition
// runs.
class State {
 public:
  virtual ~State() = default;
  // The state's type name, as traces and logs show it.
  [[nodiscard]] virtual const char* Name() const = 0;
  virtual engine::Routine EnterState() = 0;
  virtual engine::Routine ExitState() = 0;
  virtual void UpdateState() = 0;
};

}  // namespace game
