#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelLose : public UIPanel<UIPanelLose> {
 public:
};

}  // namespace game
