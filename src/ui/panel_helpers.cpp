/*
 * Swaps the title menu out and back in, trimming the top bar to match; without a top bar only the
 * menu changes.
 */
#include "ui/panel_helpers.h"

#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

void ShowAllButCurrency(bool show) {
  if (UIPanelTop* top = UIPanelTop::Instance()) top->ToggleAllButCurrency(show);
}

}  // namespace

void CoverMenu() {
  ShowAllButCurrency(false);
  UIPanelMenu::Close();
}

void UncoverMenu() {
  UIPanelMenu::Open();
  ShowAllButCurrency(true);
}

}  // namespace game
