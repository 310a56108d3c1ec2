#pragma once

#include <functional>
#include <vector>

#include "core/ui_panel.h"
#include "data/enums.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "progression/button_face.h"

namespace game {

class HatCustomizeButton;
class WeaponCustomizeButton;

// Dressing the fighter while the camera looks at it: a weapons tab (owned weapons equip,
// locked ones are dark silhouettes), a hats tab (owned hats are worn, locked ones tried on, a
// random locked hat bought for coins or, without them, for an advert) and the colour switch
// (two switches free, then every second one for an advert). It takes the place of the menu and
// the HUD while it is open.
class UIPanelCustomize : public UIPanel<UIPanelCustomize> {
 public:
  static constexpr int kFreeColorSwitches = 2;
  static constexpr float kBuyButtonRoom = 170;   // kept below the hat list for the buy button
  static constexpr float kBareListMargin = 75;   // the hat list's inner margin once all are owned
  static constexpr float kCameraHeightOpen = 1;  // the follow offset's height while open
  static constexpr float kCameraHeightClosed = 3;
  static constexpr const char* kFree = "FREE";

  CustomizeContentTypes CurrentType = CustomizeContentTypes::Weapons;
  engine::Ref<engine::ScrollRect> ScrollRect;
  engine::Ref<engine::RectTransform> Viewport;
  engine::Ref<engine::RectTransform> WeaponContainer;
  engine::Ref<engine::RectTransform> HatContainer;
  // The list buttons' templates: each makes one empty button at the end of the list it is given.
  std::function<WeaponCustomizeButton&(engine::Transform& list)> WeaponButtonTemplate;
  std::function<HatCustomizeButton&(engine::Transform& list)> HatButtonTemplate;

  engine::Ref<engine::Button> WeaponButton;  // the tabs
  engine::Ref<engine::Button> HatButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> ColorSwitchButton;
  engine::Ref<engine::GameObject> AdIcon;     // on the colour switch when it needs an advert
  engine::Ref<engine::GameObject> Attention;  // on the menu's way in: a hat is affordable

  engine::Ref<engine::Button> BuyButton;  // a random locked hat
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::Image> RVIcon;
  ButtonFace AffordSprite;
  ButtonFace CantAffordSprite;
  ButtonFace RVSprite;
  ButtonFace CashSprite;

  bool Populated = false;                    // the lists are built once per scene
  engine::Ref<engine::Transform> oldTarget;  // the camera member set aside while open
  engine::Color ButtonActiveColor = engine::colors::kWhite;
  engine::Color ButtonInactiveColor = engine::colors::kWhite;
  bool HatPreview = false;                // a locked hat is being tried on
  HatTypes LastHatType = HatTypes::None;  // the owned hat a preview returns to

  void Init(UIController& uiController) override;

  void SelectContent(CustomizeContentTypes type);
  // The random hat's price and how it is paid; hides the offer once every hat is owned.
  void RefreshButton();
  void UpdateColorButton();

  void SelectWeapon(WeaponType type);
  // Wears `type` in memory only; the panel's closing puts the last owned hat back.
  void PreviewHat(HatTypes type);
  void SelectHat(HatTypes type);

  void SwitchColor();
  void RV_SwitchColor();
  // The advert's reward: a paid switch, after which the count starts again.
  void SwitchColorRV();

  // Run as the menu opens: marks the way in while a hat is affordable and the lists are new.
  void CanAffordHat();
  void OnBuyClick();
  void UnlockRandom(bool purchase);
  void GiveRandomUnlockReward();

  // The price of the next hat: it rises with the hats owned.
  [[nodiscard]] static int HatPrice();

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void Populate();
  void LookAtFighter(bool look);
  void ShowList(engine::RectTransform& list, float bottomRoom);
  // Saves the record as it would stand without a hat being tried on: a save made during a
  // preview must not leave the player owning the preview's hat.
  void SaveKeepingOwnedHat();
  [[nodiscard]] std::vector<HatTypes> LockedHats() const;

  float listBottom_ = 0;
  bool hudWasOpen_ = false;  // the viewport's lower edge with nothing kept below it
};

}  // namespace game
