#include "ui/ui_panel_menu.h"

namespace game {

void UIPanelMenu::HideButtons() {}
void UIPanelMenu::ShowButtons() {}

}  // namespace game
