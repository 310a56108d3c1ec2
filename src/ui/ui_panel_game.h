#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelGame : public UIPanel<UIPanelGame> {
 public:
};

}  // namespace game
