#include "flow/game_states.h"

#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "core/ui_controller.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/engine.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_win.h"

namespace game {

engine::Routine MenuState::EnterState() {
  UIPanelMenu::Open();
  UIPanelTop::Open();
  co_await engine::NextFrame();
}

engine::Routine MenuState::ExitState() {
  UIPanelMenu::Close();
  if (UIPanelTop* top = UIPanelTop::Instance()) top->ToggleBest(false);
  co_await engine::NextFrame();
}

void MenuState::UpdateState() {
  // A duel set up from the menu starts by its own countdown instead.
  if (GameManager::PvpMode) return;
  // A relaunch in a power-up room sits in this state: play starts only once the fighter has
  // left the room and reached the next stage.
  const GameManager& manager = GameManager::Instance();
  if (manager.InPowerUp || manager.InTransition) return;
  if (!engine::Engine::Current().input().pointerHeld()) return;
  if (UIController::IsPointerOverUIObject()) return;
  if (UIPanelCustomize::IsOpen() || UIPanelDuels::IsOpen() || UIPanelMissions::IsOpen()) return;
  GameStateMgr::Instance().SetState(GameStateMgr::GameState);
}

engine::Routine GameState::EnterState() {
  GameManager& manager = GameManager::Instance();
  if (manager.PlayerController) manager.PlayerController->SetEnabled(true);
  LineDraw::Instance().ShowPanel();
  UIPanelGame::Open();
  manager.StartSection();
  co_await engine::NextFrame();
}

engine::Routine GameState::ExitState() {
  UIPanelGame::Close();
  co_await engine::NextFrame();
}

engine::Routine EndState::EnterState() {
  co_await engine::WaitSeconds(kScreenDelaySeconds);
  if (GameManager::Instance().LevelWon) {
    UIPanelWin::Open();
  } else {
    UIPanelLose::Open();
  }
}

engine::Routine EndState::ExitState() {
  co_await engine::NextFrame();
}

}  // namespace game
