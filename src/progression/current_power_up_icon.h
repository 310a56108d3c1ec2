#pragma once

#include "data/enums.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// One power-up type's icon in a row of the run's power-ups: hidden until the power-up is
// counted, then shown, with "x2", "x3" ... once it has been taken more than once.
class CurrentPowerUpIcon : public engine::Component {
 public:
  PowerUpTypes Type = PowerUpTypes::Damage;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> CountText;
  int Count = 0;

  void IncreaseCount();

 protected:
  void Awake() override { ShowCount(); }

 private:
  void ShowCount();
};

}  // namespace game
