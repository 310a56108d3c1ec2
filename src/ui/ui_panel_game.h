#pragma once

#include <glm/vec3.hpp>

#include "core/ui_panel.h"
#include "platform/ui/text.h"
#include "progression/power_up_ui.h"

namespace game {

class UIHealthbar;

// The in-game HUD, open for the whole of a run: the hit-combo counter, the layer the floating
// health bars live in, and the power-up room's card screen.
class UIPanelGame : public UIPanel<UIPanelGame> {
 public:
  engine::Ref<engine::Text> HitComboText;  // a canvas group on the same object fades it
  engine::Ref<engine::GameObject> HealthbarParent;
  engine::Ref<game::PowerUpUI> PowerUpUI;

  void Init(UIController& uiController) override {
    UIPanel::Init(uiController);
    if (PowerUpUI) PowerUpUI->Init();
  }

  // A floating bar from the "Healthbar" pool that follows `target`, `offset` world units above
  // its position; nullptr when the pool has none to give.
  static UIHealthbar* CreateHealthbar(engine::Transform& target, glm::vec3 offset);

 protected:
  void OnOpen() override {
    if (HealthbarParent) HealthbarParent->SetActive(true);
  }
};

}  // namespace game
