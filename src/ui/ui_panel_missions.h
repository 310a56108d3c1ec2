#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelMissions : public UIPanel<UIPanelMissions> {
 public:
};

}  // namespace game
