/*
 * Fills the power-up strip: each selection event reaches UpdateUI, which raises the count on the
 * icons of that type. An icon takes its picture and badge colour from the power-up table in Setup.
 */
#include "progression/current_power_up_ui.h"

#include <cstdio>

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "progression/power_up_picture.h"

namespace game {

void CurrentPowerUpIcon::Setup() {
  // Without the database or its content the icon keeps its look from the layout.
  if (Icon && DbMgr::Exists() && DbMgr::Instance().Content) {
    if (const PowerUpData* data = DbMgr::Instance().Tables().PowerUpDb.Find(Type)) {
      Icon->Show(data->Sprite);
      // The badge behind the picture wears the power-up's colour, as its card did.
      if (auto* badge = gameObject().GetComponent<engine::Image>()) badge->color = data->Color;
    }
  }
  if (CountText) CountText->gameObject().SetActive(Count > 1);
}

void CurrentPowerUpIcon::IncreaseCount() {
  gameObject().SetActive(true);
  Count += 1;
  if (Count > 1 && CountText) {
    CountText->gameObject().SetActive(true);
    char count[16];
    // Sixteen bytes hold the 'x', up to ten digits and the terminator.
    std::snprintf(count, sizeof count, "x%d", Count);
    CountText->text = count;
  }
}

void CurrentPowerUpUI::Awake() {
  // The handler captures `this`, so its subscription is held as a member.
  powerUpSelected_ = GameManager::Instance().OnPowerUpSelected.Subscribe(
      [this](PowerUpTypes type) { UpdateUI(type); });
}

void CurrentPowerUpUI::UpdateUI(PowerUpTypes type) {
  for (const engine::Ref<CurrentPowerUpIcon>& icon : CurrentPowerUpIcons) {
    if (icon && icon->Type == type) icon->IncreaseCount();
  }
}

}  // namespace game
