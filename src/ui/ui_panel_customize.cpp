// The customisation panel's frame: how it takes the menu's place and gives it back, the camera
// on the fighter, the two tabs, the weapons and the colour switch. The hats are in
// ui_panel_customize_hats.cpp.
#include "ui/ui_panel_customize.h"

#include <algorithm>

#include "combat/player_controller.h"
#include "data/db_mgr.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "progression/hat_customize_button.h"
#include "progression/weapon_customize_button.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

template <class Type>
bool Owns(const std::vector<Type>& owned, Type type) {
  return std::find(owned.begin(), owned.end(), type) != owned.end();
}

engine::Image* FaceOf(const engine::Ref<engine::Button>& button) {
  return button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void UIPanelCustomize::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (CloseButton) CloseButton->onClick.Add([] { UIPanelCustomize::Close(); });
  if (WeaponButton) {
    WeaponButton->onClick.Add([this] { SelectContent(CustomizeContentTypes::Weapons); });
  }
  if (HatButton) HatButton->onClick.Add([this] { SelectContent(CustomizeContentTypes::Hats); });
  // The tabs' authored colours serve as the palette: CurrentType starts as Weapons, so the weapon
  // tab supplies the active colour and the hat tab the inactive one. Both must be read before
  // SelectContent repaints a tab.
  if (engine::Image* face = FaceOf(WeaponButton)) ButtonActiveColor = face->color;
  if (engine::Image* face = FaceOf(HatButton)) ButtonInactiveColor = face->color;
  if (BuyButton) BuyButton->onClick.Add([this] { OnBuyClick(); });
  // ShowList measures from this stored edge and not from the current one, so the reserved room
  // cannot add up: with an edge of 20 the hat list starts at 190 and the weapon list at 20 again,
  // however often the tabs change.
  if (Viewport) listBottom_ = Viewport->offsetMin().y;
  LastHatType = Saved().CurrentHat;
}

void UIPanelCustomize::OnOpen() {
  CoverMenu();
  // Read before the HUD is closed below, or OnClose could not tell whether it had been showing.
  hudWasOpen_ = UIPanelGame::IsOpen();
  UIPanelGame::Close();
  LookAtFighter(true);
  if (!Populated) Populate();
  if (Attention) Attention->SetActive(false);
  SelectContent(CurrentType);
  UpdateColorButton();
}

void UIPanelCustomize::OnClose() {
  UncoverMenu();
  // The HUD comes back only if it was showing: in the menu it is closed, and opening it there
  // would hang the fighters' health bars over the title.
  if (hudWasOpen_) UIPanelGame::Open();
  LookAtFighter(false);
  if (HatPreview) {
    // PreviewHat has put the tried hat into CurrentHat; SelectHat writes the owned one back, saves
    // it and raises OnHatCustomize.
    SelectHat(LastHatType);
    HatPreview = false;
    LastHatType = Saved().CurrentHat;
  }
}

// While open the camera frames the fighter alone, a little lower and closer to its face.
void UIPanelCustomize::LookAtFighter(bool look) {
  game::CameraController* camera = GameManager::Instance().CameraController.get();
  if (!camera) return;
  if (look) {
    // The target at index 1 is taken out of the camera and kept in oldTarget. Closing puts it back
    // only if one was kept, then clears the field so that a second call cannot add it twice.
    oldTarget = camera->GetTarget(1);
    if (oldTarget) camera->RemoveTarget(*oldTarget);
  } else if (oldTarget) {
    camera->AddTarget(*oldTarget);
    oldTarget = nullptr;
  }
  camera->Offset.y = look ? kCameraHeightOpen : kCameraHeightClosed;
}

void UIPanelCustomize::Populate() {
  const DataTables& tables = DbMgr::Instance().Tables();
  if (WeaponContainer && WeaponButtonTemplate) {
    for (const WeaponParams& weapon : tables.WeaponDb.Data) {
      // Ownership is looked up here, as the button is built; Populated keeps a later opening from
      // appending a second set.
      WeaponButtonTemplate(WeaponContainer->transform())
          .Setup(weapon, *this, Owns(Saved().UnlockedWeapons, weapon.Type));
    }
  }
  if (HatContainer && HatButtonTemplate) {
    for (const HatParams& hat : tables.CosmeticDb.Data) {
      HatButtonTemplate(HatContainer->transform())
          .Setup(hat, *this, Owns(Saved().UnlockedHats, hat.Type));
    }
  }
  Populated = true;
}

void UIPanelCustomize::SelectContent(CustomizeContentTypes type) {
  if (type == CurrentType) return;
  CurrentType = type;
  for (engine::Image* tab : {FaceOf(WeaponButton), FaceOf(HatButton)}) {
    if (tab) tab->color = ButtonInactiveColor;
  }
  const bool hats = type == CustomizeContentTypes::Hats;
  if (BuyButton) BuyButton->gameObject().SetActive(hats);
  if (hats) {
    // ShowList has to come before RefreshButton: once every hat is owned, RefreshButton hides the
    // buy button and takes back the room ShowList has just reserved.
    ShowList(*HatContainer, kBuyButtonRoom);
    RefreshButton();
  } else {
    ShowList(*WeaponContainer, 0);
  }
  if (engine::Image* tab = FaceOf(hats ? HatButton : WeaponButton)) tab->color = ButtonActiveColor;
}

void UIPanelCustomize::ShowList(engine::RectTransform& list, float bottomRoom) {
  for (const engine::Ref<engine::RectTransform>& container : {WeaponContainer, HatContainer}) {
    if (container) container->gameObject().SetActive(false);
  }
  if (Viewport) Viewport->SetOffsetMin({Viewport->offsetMin().x, listBottom_ + bottomRoom});
  if (ScrollRect) {
    ScrollRect->StopMovement();
    ScrollRect->content = list;
  }
  list.gameObject().SetActive(true);
}

void UIPanelCustomize::SelectWeapon(WeaponType type) {
  if (type == Saved().CurrentWeapon) return;
  Saved().CurrentWeapon = type;
  // A weapon can be picked while a locked hat is being tried on, so a plain save here could write
  // the tried hat into the record.
  SaveKeepingOwnedHat();
  RaiseTraced(GameManager::Instance().OnWeaponCustomize, "OnWeaponCustomize",
              {{"type", static_cast<int>(type)}}, type);
}

void UIPanelCustomize::UpdateColorButton() {
  if (!ColorSwitchButton) return;
  // The old handler is removed first, so that one click either switches the colour or asks for the
  // advert, not both.
  ColorSwitchButton->onClick.RemoveAll();
  const bool free = Saved().ColorsSwitched < kFreeColorSwitches;
  if (AdIcon) AdIcon->SetActive(!free);
  if (free) {
    ColorSwitchButton->onClick.Add([this] { SwitchColor(); });
  } else {
    ColorSwitchButton->onClick.Add([this] { RV_SwitchColor(); });
  }
}

void UIPanelCustomize::SwitchColor() {
  SaveData& saved = Saved();
  saved.ColorsSwitched += 1;
  // The count is raised before the button is rebuilt from it: the switch that takes it from 1 to 2
  // already leaves the advert handler in place for the next click.
  UpdateColorButton();
  // With 3 colours, index 0 moves to 1 and index 2 wraps to 0; an empty table gives 0 as well.
  const int colors = static_cast<int>(DbMgr::Instance().Tables().PlayerColorDb.Data.size());
  // A saved index past the table (a shorter table, a damaged record) starts the cycle again.
  saved.CurrentColor =
      saved.CurrentColor + 1 >= colors || saved.CurrentColor < 0 ? 0 : saved.CurrentColor + 1;
  SaveKeepingOwnedHat();
  if (game::PlayerController* fighter = GameManager::Instance().PlayerController.get()) {
    fighter->SwitchColor();
  }
}

void UIPanelCustomize::RV_SwitchColor() {
  AdManager::Instance().ShowRewardedAd(placements::kColorSwitch,
                                       AdAction{this, [this] { SwitchColorRV(); }});
}

void UIPanelCustomize::SwitchColorRV() {
  // SwitchColor raises the count again at once, so it ends at 1 and, with a limit of 2, one free
  // switch follows before the next advert.
  Saved().ColorsSwitched = 0;
  SwitchColor();
}

}  // namespace game
