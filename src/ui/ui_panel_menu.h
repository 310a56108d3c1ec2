#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelMenu : public UIPanel<UIPanelMenu> {
 public:
  // The main menu's buttons, hidden while a section is fought.
  void HideButtons();
  void ShowButtons();
};

}  // namespace game
