#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelSettings : public UIPanel<UIPanelSettings> {
 public:
};

}  // namespace game
