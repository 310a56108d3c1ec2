#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelPvPPopup : public UIPanel<UIPanelPvPPopup> {
 public:
};

}  // namespace game
