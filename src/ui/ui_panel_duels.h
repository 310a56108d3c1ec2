#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelDuels : public UIPanel<UIPanelDuels> {
 public:
};

}  // namespace game
