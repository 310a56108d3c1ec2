#include "ui/ui_panel_win.h"

#include <string>

#include "flow/game_manager.h"
#include "save/save_mgr.h"

namespace game {

// The win is booked before the screen opens, so the saved chapter is already the next one and
// its index is the one-based number of the chapter just won.
void UIPanelWin::OnOpen() {
  if (!LevelCompleteText) return;
  if (GameManager::PvpMode) {
    GameManager::PvpMode = false;
    LevelCompleteText->text = "DUEL WON!";
    return;
  }
  const int chapter = SaveMgr::SaveData ? SaveMgr::SaveData->CurrentLevel : 0;
  LevelCompleteText->text = "CHAPTER " + std::to_string(chapter) + "\nCOMPLETED!";
}

}  // namespace game
