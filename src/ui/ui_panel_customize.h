#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelCustomize : public UIPanel<UIPanelCustomize> {
 public:
};

}  // namespace game
