/*
 * Gives the menu, play and end states their timed entries and exits, each a single wait, and lets
 * the menu's per-frame update request the play state while the pointer is held.
 */
#include "core/game_states.h"

#include "core/game_state_mgr.h"
#include "platform/engine/engine.h"

namespace game {

engine::Routine MenuState::EnterState() { co_await engine::NextFrame(); }

engine::Routine MenuState::ExitState() { co_await engine::NextFrame(); }

void MenuState::UpdateState() {
  const engine::Input& input = engine::Engine::Current().input();
  if (!input.pointerHeld()) return;
  GameStateMgr::Instance().SetState(GameStateMgr::GameState);
}

engine::Routine GameState::EnterState() { co_await engine::NextFrame(); }

engine::Routine GameState::ExitState() { co_await engine::NextFrame(); }

// A StateMachine awaiting this routine stays in transition for the whole delay, so it drops state
// requests and runs no UpdateState until the delay ends.
engine::Routine EndState::EnterState() { co_await engine::WaitSeconds(kScreenDelaySeconds); }

engine::Routine EndState::ExitState() { co_await engine::NextFrame(); }

}  // namespace game
