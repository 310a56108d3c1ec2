#include "ui/ui_panel_top.h"

namespace game {

void UIPanelTop::ToggleBest(bool) {}

}  // namespace game
