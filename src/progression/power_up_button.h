#pragma once

#include <glm/vec3.hpp>

#include "data/enums.h"
#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/power_up_picture.h"

namespace game {

class PowerUpUI;

// One card slot of the power-up screen: filled afresh for every selection, taken free or for a
// rewarded advert. The card's own object carries its face (tinted in the power-up's colour) and
// a canvas group that fades it.
class PowerUpButton : public engine::Component {
 public:
  engine::Ref<game::PowerUpUI> PowerUpUI;
  int Placement = 0;  // the slot's index on the screen
  glm::vec3 OrgPos{0};
  PowerUpTypes Type = PowerUpTypes::Healing;  // what the card offers now
  engine::Ref<PowerUpPicture> Icon;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::Button> Button;

  void Init(game::PowerUpUI& powerUpUI, int placement);
  void Setup(const PowerUpData& data, SelectionType type);
  void OnClick(SelectionType type);
  void GivePowerUp();
  // The reward of the card's advert.
  void GivePowerUpReward();

  [[nodiscard]] engine::CanvasGroup* Group() const;
  [[nodiscard]] engine::Image* Face() const;
};

}  // namespace game
