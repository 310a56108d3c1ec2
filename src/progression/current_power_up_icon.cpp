/*
 * Counts how often a power-up was taken and shows the number only from the second time on.
 */
#include "progression/current_power_up_icon.h"

#include <string>

#include "platform/engine/game_object.h"

namespace game {

void CurrentPowerUpIcon::IncreaseCount() {
  gameObject().SetActive(true);
  Count += 1;
  ShowCount();
}

void CurrentPowerUpIcon::ShowCount() {
  if (!CountText) return;
  CountText->gameObject().SetActive(Count > 1);
  if (Count > 1) CountText->text = std::string("x").append(std::to_string(Count));
}

}  // namespace game
