#pragma once

#include "core/state_machine.h"
#include "flow/game_states.h"

namespace game {

// The top-level machine: menu, play and the pause after a run ends. It enters the menu on
// creation; the game returns to the menu only by loading the game scene again.
class GameStateMgr : public StateMachine<GameStateMgr> {
 public:
  static inline game::MenuState MenuState;
  static inline game::GameState GameState;
  static inline game::EndState EndState;

  // Panels must be initialised (by the interface root's create hook) before the menu opens
  // them, so this wakes after every default-ordered component of its scene.
  [[nodiscard]] int ExecutionOrder() const override { return 100; }

  void Awake() override { SetState(MenuState); }
};

}  // namespace game
