#pragma once

#include <vector>

#include "data/enums.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "progression/power_up_picture.h"

namespace game {

// One power-up type in the HUD strip: hidden until the fighter holds one, then its picture, and
// "x2", "x3", ... once it holds more.
class CurrentPowerUpIcon : public engine::Component {
 public:
  PowerUpTypes Type = PowerUpTypes::Healing;  // set in the layout
  engine::Ref<PowerUpPicture> Icon;
  engine::Ref<engine::Text> CountText;
  int Count = 0;

  // The picture from the power-up table; runs when the icon first shows.
  void Setup();
  void IncreaseCount();

 protected:
  void Awake() override { Setup(); }
};

// The HUD strip of the power-ups held this run. The counts only grow; a new level rebuilds
// them as the fighter re-applies the saved power-ups.
class CurrentPowerUpUI : public engine::Component {
 public:
  std::vector<engine::Ref<CurrentPowerUpIcon>> CurrentPowerUpIcons;

  void UpdateUI(PowerUpTypes type);

 protected:
  void Awake() override;

 private:
  engine::Subscription powerUpSelected_;
};

}  // namespace game
