#pragma once

#include "core/ui_panel.h"
#include "platform/ui/text.h"

namespace game {

// The in-game HUD, open for the whole of a run: the hit-combo counter and the layer the
// floating health bars live in.
class UIPanelGame : public UIPanel<UIPanelGame> {
 public:
  engine::Ref<engine::Text> HitComboText;  // a canvas group on the same object fades it
  engine::Ref<engine::GameObject> HealthbarParent;

 protected:
  void OnOpen() override {
    if (HealthbarParent) HealthbarParent->SetActive(true);
  }
};

}  // namespace game
