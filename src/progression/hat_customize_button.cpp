/*
 * Keeps one hat button in step with the saved record. Setup copies the item's data and subscribes
 * to hat changes; each change runs UpdateUI, which redraws the worn border and rewires the tap
 * through UpdateUnlocked. A tap then wears an owned hat or previews a locked one, and
 * UnlockAndSelect moves the button from locked to owned.
 */
#include "progression/hat_customize_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "flow/game_manager.h"
#include "progression/customize_button_look.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_customize.h"

namespace game {

void HatCustomizeButton::Setup(const HatParams& data, UIPanelCustomize& ui, bool unlocked) {
  UI = &ui;
  Unlocked = unlocked;
  Type = data.Type;
  // Named after the item, so that a script or a trace can tell the list's buttons apart.
  gameObject().SetName("Hat" + std::string(EnumName(Type)));
  if (Icon) Icon->Show(data.Parts);
  if (Image) OrgColor = Image->color;
  customized_ =
      GameManager::Instance().OnHatCustomize.Subscribe([this](HatTypes type) { UpdateUI(type); });
  // Comes last because it reads Type, Unlocked and OrgColor, all set above.
  UpdateUI(Type);
}

void HatCustomizeButton::UpdateUI(HatTypes /*type*/) {
  ShowWorn(Border, SaveMgr::SaveData->CurrentHat == Type);
  UpdateUnlocked(Unlocked);
}

void HatCustomizeButton::UpdateUnlocked(bool unlocked) {
  if (!Button) return;
  // This runs on each hat change, so without the clearing every change would add one more listener
  // to the tap.
  Button->onClick.RemoveAll();
  if (unlocked) {
    if (Icon) Icon->SetTint(engine::colors::kWhite);
    Button->interactable = true;
    if (Image) Image->color = OrgColor;
    Button->onClick.Add([this] {
      if (UI) UI->SelectHat(Type);
    });
  } else {
    if (Icon) Icon->SetTint(engine::WithAlpha(engine::colors::kWhite, kLockedOpacity));
    Button->onClick.Add([this] { SetupPreview(); });
  }
}

void HatCustomizeButton::SetupPreview() {
  if (UI) UI->PreviewHat(Type);
  if (Button) Button->onClick.RemoveAll();
}

void HatCustomizeButton::UnlockAndSelect() {
  std::vector<HatTypes>& owned = SaveMgr::SaveData->UnlockedHats;
  // A hat owned already (a reward arriving twice) is worn, not stored again.
  if (std::find(owned.begin(), owned.end(), Type) == owned.end()) owned.push_back(Type);
  SaveMgr::Save();
  // Set before SelectHat, so that a hat change raised from there already finds this button
  // unlocked in UpdateUI.
  Unlocked = true;
  if (UI) UI->SelectHat(Type);
  UpdateUI(Type);
}

}  // namespace game
