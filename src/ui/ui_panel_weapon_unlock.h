#pragma once

#include "core/ui_panel.h"

namespace game {

class UIPanelWeaponUnlock : public UIPanel<UIPanelWeaponUnlock> {
 public:
};

}  // namespace game
