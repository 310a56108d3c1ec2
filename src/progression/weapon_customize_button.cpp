#include "progression/weapon_customize_button.h"

#include <string>

#include "data/enum_names.h"
#include "flow/game_manager.h"
#include "progression/customize_button_look.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_customize.h"

namespace game {
namespace {

constexpr float kPictureDegrees = -45;  // tip to the upper right
const engine::Color kLockedFace{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void WeaponCustomizeButton::Setup(const WeaponParams& data, UIPanelCustomize& ui, bool unlocked) {
  Unlocked = unlocked;
  Type = data.Type;
  // Named after the item, so that a script or a trace can tell the list's buttons apart.
  gameObject().SetName("Weapon" + std::string(EnumName(Type)));
  if (Icon) Icon->Show(data.Parts, kPictureDegrees);
  if (Image) orgColor_ = Image->color;
  if (Button) Button->onClick.Add([&ui, type = Type] { ui.SelectWeapon(type); });
  customized_ = GameManager::Instance().OnWeaponCustomize.Subscribe(
      [this](WeaponType type) { UpdateUI(type); });
  UpdateUI(Type);
}

void WeaponCustomizeButton::UpdateUI(WeaponType /*type*/) {
  ShowWorn(Border, SaveMgr::SaveData->CurrentWeapon == Type);
  UpdateUnlocked(Unlocked);
}

void WeaponCustomizeButton::UpdateUnlocked(bool unlocked) {
  if (Icon) {
    Icon->SetTint(unlocked ? engine::colors::kWhite : engine::Color{0, 0, 0, kSilhouetteOpacity});
  }
  if (Button) Button->interactable = unlocked;
  // The face darkens as a tint of its own colour, so the card keeps its hue.
  if (Image) Image->color = unlocked ? orgColor_ : orgColor_ * kLockedFace;
}

}  // namespace game
