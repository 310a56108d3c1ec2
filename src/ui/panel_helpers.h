#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace game {

// Every button in `buttons` closes the panel P.
template <class Panel>
void CloseOnClick(const std::vector<engine::Ref<engine::Button>>& buttons) {
  for (const engine::Ref<engine::Button>& button : buttons) {
    if (button) button->onClick.Add([] { Panel::Close(); });
  }
}

// The full-screen menus that sit over the title: the menu closes and the top bar keeps only
// the currency counter while one is open, and both come back when it closes.
void CoverMenu();
void UncoverMenu();

}  // namespace game
