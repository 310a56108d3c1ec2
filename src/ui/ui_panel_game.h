#pragma once

#include <glm/vec3.hpp>

#include "core/ui_panel.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/text.h"
#include "progression/current_power_up_ui.h"
#include "progression/power_up_ui.h"

namespace game {

class UIHealthbar;

// The fixed pair of bars of a duel with the two fighters' names; the bars themselves carry no
// target and stay where they were laid out.
struct DuelHealthbarUI {
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<UIHealthbar> PlayerHealthbar;
  engine::Ref<UIHealthbar> EnemyHealthbar;
  engine::Ref<engine::Text> PlayerNameText;
  engine::Ref<engine::Text> EnemyNameText;
};

// The in-game HUD, open for the whole of a run: the hit-combo counter, the layer the floating
// health bars live in, the strip of the run's power-ups, the power-up room's card screen and, in
// a duel, the duel bars.
class UIPanelGame : public UIPanel<UIPanelGame> {
 public:
  static constexpr float kComboPopScale = 0.5f;
  static constexpr float kComboPopSeconds = 0.1f;
  static constexpr float kComboHoldSeconds = 2;
  static constexpr float kComboFadeSeconds = 0.1f;

  engine::Ref<engine::Text> HitComboText;  // a canvas group on the same object fades it
  engine::Ref<engine::GameObject> HealthbarParent;
  engine::Ref<game::CurrentPowerUpUI> CurrentPowerUpUI;
  game::DuelHealthbarUI DuelHealthbarUI;
  engine::TweenHandle HideCombo;
  engine::Ref<game::PowerUpUI> PowerUpUI;

  void Init(UIController& uiController) override {
    UIPanel::Init(uiController);
    if (PowerUpUI) PowerUpUI->Init();
  }

  // A floating bar from the "Healthbar" pool that follows `target`, `offset` world units above
  // its position; nullptr when the pool has none to give. In a duel, the fixed bar of the
  // player's fighter or of the opponent instead.
  static UIHealthbar* CreateHealthbar(engine::Transform& target, glm::vec3 offset);

  // After every rise of the combo; a single hit shows nothing.
  void ShowHitCounter();

  // The menu's shortcuts stand where the strip of power-ups is, under the top bar: the strip
  // steps aside while they are shown between sections. A canvas group on the strip fades it.
  void ShowPowerUpStrip(bool shown);

 protected:
  void OnOpen() override;
};

// The name a duel shows for the player: the saved one in upper case, "YOU" for the default.
[[nodiscard]] std::string DuelDisplayName(const std::string& savedName);

}  // namespace game
