#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelWin : public UIPanel<UIPanelWin> {
 public:
};

}  // namespace game
