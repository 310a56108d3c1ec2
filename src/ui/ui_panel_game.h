#pragma once

#include <glm/vec3.hpp>

#include "core/ui_panel.h"
#include "platform/ui/text.h"

namespace game {

class UIHealthbar;

// The in-game HUD, open for the whole of a run: the hit-combo counter and the layer the
// floating health bars live in.
class UIPanelGame : public UIPanel<UIPanelGame> {
 public:
  engine::Ref<engine::Text> HitComboText;  // a canvas group on the same object fades it
  engine::Ref<engine::GameObject> HealthbarParent;

  // A floating bar from the "Healthbar" pool that follows `target`, `offset` world units above
  // its position; nullptr when the pool has none to give.
  static UIHealthbar* CreateHealthbar(engine::Transform& target, glm::vec3 offset);

 protected:
  void OnOpen() override {
    if (HealthbarParent) HealthbarParent->SetActive(true);
  }
};

}  // namespace game
