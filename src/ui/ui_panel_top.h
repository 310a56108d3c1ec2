#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelTop : public UIPanel<UIPanelTop> {
 public:
  void ToggleBest(bool show);
};

}  // namespace game
