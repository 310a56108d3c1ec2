// The fighter's floating health bar: shown whenever something happens to the fighter, faded a
// little after.
#include "combat/player_controller.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

constexpr glm::vec3 kHealthbarOffset{0, 3, 0};
constexpr float kHideDelaySeconds = 2;
constexpr float kFadeSeconds = 0.25f;

engine::CanvasGroup* Opacity(UIHealthbar* bar) {
  return bar ? bar->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void PlayerController::SetupHealthbar() {
  Healthbar = UIPanelGame::CreateHealthbar(transform(), kHealthbarOffset);
  if (Healthbar) {
    Healthbar->UpdateFill(HealthPercent());
    Healthbar->UpdateArmorFill(ArmorPercent());
  }
  ShowHealthbar();
}

void PlayerController::ShowHealthbar() {
  engine::CanvasGroup* group = Opacity(Healthbar.get());
  if (!group) return;
  // A fade still running would take the bar away again at once.
  healthbarFade_.Kill();
  group->alpha = 1;
}

void PlayerController::StartHideHealthbar() {
  if (!Healthbar || !Healthbar->Target) return;
  if (HideHealthRoutine) StopRoutine(HideHealthRoutine);
  HideHealthRoutine = StartRoutine(HideHealthbar());
}

engine::Routine PlayerController::HideHealthbar() {
  co_await engine::WaitSeconds(kHideDelaySeconds);
  HideHealthRoutine = {};
  const StageData* stage = GameManager::Instance().CurrentStage.get();
  // In a power-up room the bar stays, so the player sees what a heal or armour card gave.
  if (stage && stage->Type == StageType::PowerUp) co_return;
  if (engine::CanvasGroup* group = Opacity(Healthbar.get())) {
    healthbarFade_ = engine::TweenFade(*group, 0, kFadeSeconds);
  }
}

}  // namespace game
