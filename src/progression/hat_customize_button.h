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

// One hat of the customisation list. An owned hat is worn by a tap; a locked one, shown faded,
// is tried on until the panel closes or another hat is chosen.
class HatCustomizeButton : public engine::Component {
 public:
  static constexpr float kLockedOpacity = 0.35f;

  engine::Ref<UIPanelCustomize> UI;
  engine::Ref<PartPicture> Icon;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Image> Border;  // green around the hat worn
  engine::Ref<engine::Button> Button;
  HatTypes Type = HatTypes::None;
  bool Unlocked = false;
  engine::Color OrgColor = engine::colors::kWhite;  // the face's colour at set-up

  void Setup(const HatParams& data, UIPanelCustomize& ui, bool unlocked);
  // Follows every hat change; the changed type is not needed, the saved one is shown.
  void UpdateUI(HatTypes type);
  void UpdateUnlocked(bool unlocked);
  // Tries the hat on; a second tap does nothing until the next hat change rewires the button.
  void SetupPreview();
  // Owns the hat from now on and wears it (a purchase or an advert's reward).
  void UnlockAndSelect();

 private:
  engine::Subscription customized_;
};

}  // namespace game
