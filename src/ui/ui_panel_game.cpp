/*
 * Drives the in-game HUD: the duel's name plates, the visibility of the health bars and the
 * power-up strip, and the hit counter that pops in and fades. OnOpen reads the static duel state
 * of GameManager, so PvpMode and PvpName must be set before the panel opens.
 */
#include "ui/ui_panel_game.h"

#include <string>

#include "flow/game_manager.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rich_text.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_top.h"
#include "ui/upper_case.h"

namespace game {

// The default is matched before the change to upper case, so a saved "Player" shows as PLAYER and
// not as YOU. Escaping comes last, so that upper-casing touches only the typed characters.
std::string DuelDisplayName(const std::string& savedName) {
  // Shown through rich text: a typed tag shows as the characters typed.
  return savedName == "PLAYER" ? "YOU" : engine::EscapeRichText(UpperCase(savedName));
}

void UIPanelGame::OnOpen() {
  if (GameManager::PvpMode) {
    UIPanelTop::Close();
    if (DuelHealthbarUI.Panel) DuelHealthbarUI.Panel->SetActive(true);
    if (DuelHealthbarUI.PlayerNameText && SaveMgr::SaveData) {
      DuelHealthbarUI.PlayerNameText->text = DuelDisplayName(SaveMgr::SaveData->Name);
    }
    if (DuelHealthbarUI.EnemyNameText) {
      DuelHealthbarUI.EnemyNameText->text = UpperCase(GameManager::PvpName);
    }
  }
  if (HealthbarParent) HealthbarParent->SetActive(true);
}

void UIPanelGame::ShowPowerUpStrip(bool shown) {
  if (!CurrentPowerUpUI) return;
  if (auto* group = CurrentPowerUpUI->gameObject().GetComponent<engine::CanvasGroup>()) {
    // Only the opacity changes; the strip's object stays active.
    group->alpha = shown ? 1.0f : 0.0f;
  }
}

void UIPanelGame::ShowHitCounter() {
  if (!HitComboText || GameManager::Instance().HitCombo < 2) return;
  // A fade still waiting from the previous hit would hide the new count. With a hold of 2 seconds,
  // a hit 1.5 seconds after the last one cancels that fade and starts the full wait again.
  HideCombo.Kill();
  auto* group = HitComboText->gameObject().GetComponent<engine::CanvasGroup>();
  if (group) group->alpha = 1;
  // Each rise pops the counter in from small; reduced motion shows it at its size at once.
  engine::Transform& counter = HitComboText->transform();
  if (SaveMgr::Feel().ReducedMotion) {
    counter.SetLocalScale(glm::vec3(1));
  } else {
    counter.SetLocalScale(glm::vec3(kComboPopScale));
    engine::TweenScale(counter, 1, kComboPopSeconds);
  }
  HitComboText->text = "HIT\nx" + std::to_string(GameManager::Instance().HitCombo);
  if (group)
    HideCombo = engine::TweenFade(*group, 0, kComboFadeSeconds).SetDelay(kComboHoldSeconds);
}

}  // namespace game
