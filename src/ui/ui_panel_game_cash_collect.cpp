/*
 * Keeps a "+N" label over a world-space target and rolls its number up when currency is collected.
 * Awake subscribes Show to the game manager's event and leaves the label transparent; Show reveals
 * it, starts the roll and restarts the hold, after which Hide fades it and zeroes CurrentAmount.
 * LateUpdate projects the target's position, raised by kAboveHead, to the screen.
 */
#include "ui/ui_panel_game_cash_collect.h"

#include <string>

#include "combat/player_controller.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/render/camera.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/value_tweens.h"

namespace game {

void CashCollectUI::Awake() {
  GameManager& manager = GameManager::Instance();
  collected_ = manager.OnCurrencyCollected.Subscribe([this](int amount) { Show(amount); });
  if (manager.PlayerController) Target = &manager.PlayerController->transform();
  if (AmountText) AmountText->text = "+0";
  if (CanvasGroup) CanvasGroup->alpha = 0;
}

void CashCollectUI::Show(int amount) {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 1, 0);
  // Two live rolls would both write CurrentAmount and the text.
  roll_.Kill();
  roll_ = engine::TweenInt(CurrentAmount, CurrentAmount + amount, kRollSeconds, [this](int shown) {
            CurrentAmount = shown;
            if (AmountText) AmountText->text = std::string("+").append(std::to_string(shown));
          }).SetOwner(*this);
  StartHide();
}

void CashCollectUI::StartHide() {
  // A collection during the hold cancels the earlier wait, so the fade is timed from the latest
  // one.
  if (HideRoutine) StopRoutine(HideRoutine);
  HideRoutine = StartRoutine(Hide());
}

engine::Routine CashCollectUI::Hide() {
  co_await engine::WaitSeconds(kHoldSeconds);
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 0, kFadeSeconds);
  // A roll still under way would bring the old sum back.
  roll_.Kill();
  CurrentAmount = 0;
}

void CashCollectUI::LateUpdate() {
  CameraController* rig = GameManager::Instance().CameraController.get();
  if (!Target || !rig || !rig->Camera) return;
  const glm::vec3 screen = rig->Camera->WorldToScreenPoint(Target->position() + kAboveHead);
  transform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace game
