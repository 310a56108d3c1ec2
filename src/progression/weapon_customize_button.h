#pragma once

#include "data/enums.h"
#include "data/template_params.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/part_picture.h"

namespace game {

class UIPanelCustomize;

// One weapon of the customisation list. An owned weapon is equipped by a tap; a locked one is
// a dark silhouette that cannot be pressed (weapons are won through the unlock panel).
class WeaponCustomizeButton : public engine::Component {
 public:
  static constexpr float kSilhouetteOpacity = 0.5f;

  engine::Ref<PartPicture> Icon;
  engine::Ref<engine::Image> Image;   // the button's face
  engine::Ref<engine::Image> Border;  // green around the weapon in hand
  engine::Ref<engine::Button> Button;
  WeaponType Type = WeaponType::None;
  bool Unlocked = false;

  void Setup(const WeaponParams& data, UIPanelCustomize& ui, bool unlocked);
  // Follows every weapon change; the changed type is not needed, the saved one is shown.
  void UpdateUI(WeaponType type);
  void UpdateUnlocked(bool unlocked);

 private:
  engine::Color orgColor_ = engine::colors::kWhite;
  engine::Subscription customized_;
};

}  // namespace game
