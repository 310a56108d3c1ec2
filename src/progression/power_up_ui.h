#pragma once

#include <vector>

#include "data/enums.h"
#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/button.h"

namespace game {

class PowerUpButton;

// The card screen of a power-up room, inside the in-game panel. Entering a room opens a free
// selection; taking its card opens an advert selection in which every card costs a rewarded
// advert and "NO THANKS" leaves after a countdown. When the room is done the camera leaves it
// and the level flow moves on, exactly once.
class PowerUpUI : public engine::Component {
 public:
  static constexpr int kCountdownFrom = 3;
  static constexpr const char* kNoThanks = "NO THANKS";

  std::vector<engine::Ref<PowerUpButton>> PowerUpButtons;     // card slots, in screen order
  std::vector<engine::Ref<engine::GameObject>> BlankButtons;  // one per slot
  engine::Ref<engine::GameObject> AdImage;                    // the advert badge
  engine::Ref<engine::Button> ContinueButton;  // a text on the same object is its caption
  engine::Ref<engine::Transform> Bar;          // the title bar
  engine::Ref<engine::GameObject> TutorialPanel;
  SelectionType CurrentType = SelectionType::Free;
  bool Selected = false;
  engine::TweenHandle AdRotate;
  // Excluded from, then drawn for, the selection on screen.
  std::vector<PowerUpTypes> OfferedTypes;

  // Once, by the in-game panel.
  void Init();
  void Show(SelectionType type);
  [[nodiscard]] const PowerUpData& GetPowerUp();
  void AnimateCard(engine::Transform& card, float delay);
  void SelectPowerUp(PowerUpTypes type, int placement);
  void Hide();
  void ToggleTutorial(bool value);

 private:
  engine::Routine ShowContinueButton();
  engine::Routine DelayAdShow();
  void RockAdBadge();
  void SetCaption(const char* caption);
  void SetCardsInteractable(bool interactable);
  void FinishSelection();

  engine::TweenHandle adRock_;  // the endless half of the badge's rocking
  bool hiding_ = false;         // the screen is fading out: nothing more can be taken
  engine::Subscription enterUpgrade_;
};

}  // namespace game
