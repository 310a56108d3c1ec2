// The customisation panel's hats: wearing, trying on and the random hat for coins or an advert.
#include <algorithm>
#include <string>

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "platform/engine/random.h"
#include "progression/hat_customize_button.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_customize.h"

namespace game {
namespace {

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

bool Owns(HatTypes type) {
  const std::vector<HatTypes>& owned = Saved().UnlockedHats;
  return std::find(owned.begin(), owned.end(), type) != owned.end();
}

void RaiseHatCustomize(HatTypes type) {
  RaiseTraced(GameManager::Instance().OnHatCustomize, "OnHatCustomize",
              {{"type", static_cast<int>(type)}}, type);
}

}  // namespace

int UIPanelCustomize::HatPrice() {
  return DbMgr::Instance().Tables().CosmeticCostDb.GetCost(
      static_cast<int>(Saved().UnlockedHats.size()));
}

std::vector<HatTypes> UIPanelCustomize::LockedHats() const {
  std::vector<HatTypes> locked;
  for (const HatParams& hat : DbMgr::Instance().Tables().CosmeticDb.Data) {
    if (!Owns(hat.Type)) locked.push_back(hat.Type);
  }
  return locked;
}

// Whether every hat is owned is read from the table, not from the count of the saved list, so
// that a record holding a hat twice still offers the hats it lacks.
void UIPanelCustomize::RefreshButton() {
  if (LockedHats().empty()) {
    if (Viewport) Viewport->SetOffsetMin({Viewport->offsetMin().x, listBottom_});
    if (HatContainer) {
      if (auto* grid = HatContainer->gameObject().GetComponent<engine::GridLayoutGroup>()) {
        grid->padding.bottom = kBareListMargin;
      }
    }
    if (BuyButton) BuyButton->gameObject().SetActive(false);
    return;
  }
  const int price = HatPrice();
  engine::Image* face = BuyButton ? BuyButton->gameObject().GetComponent<engine::Image>() : nullptr;
  const bool affordable = Saved().Currency >= price;
  if (face) (affordable ? AffordSprite : CantAffordSprite).ApplyTo(*face);
  if (RVIcon) (affordable ? CashSprite : RVSprite).ApplyTo(*RVIcon);
  if (CostText) CostText->text = affordable ? std::to_string(price) : kFree;
}

void UIPanelCustomize::OnBuyClick() {
  const int price = HatPrice();
  if (Saved().Currency < price) {
    AdManager::Instance().ShowRewardedAd(placements::kHatUnlockRandom,
                                         AdAction{this, [this] { GiveRandomUnlockReward(); }});
    return;
  }
  GameManager& manager = GameManager::Instance();
  manager.UseCurrency(price);
  // Only a refresh for the upgrade buttons, whose affordability just changed; nothing is
  // upgraded.
  RaiseTraced(manager.OnUpgraded, "OnUpgraded", {{"type", static_cast<int>(UpgradeType::Damage)}},
              UpgradeType::Damage);
  UnlockRandom(false);
}

void UIPanelCustomize::GiveRandomUnlockReward() {
  UnlockRandom(false);
}

void UIPanelCustomize::UnlockRandom(bool /*purchase*/) {
  const std::vector<HatTypes> locked = LockedHats();
  // A reward arriving after the last hat was bought finds nothing left to give.
  if (locked.empty() || !HatContainer) return;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(locked.size()));
  const HatTypes type = locked[static_cast<std::size_t>(pick)];
  for (engine::Transform* item : HatContainer->transform().children()) {
    auto* button = item->gameObject().GetComponent<HatCustomizeButton>();
    if (button && button->Type == type) {
      button->UnlockAndSelect();
      break;
    }
  }
  RefreshButton();
}

void UIPanelCustomize::CanAffordHat() {
  if (!Attention) return;
  Attention->SetActive(!Populated && !LockedHats().empty() && Saved().Currency >= HatPrice());
}

void UIPanelCustomize::PreviewHat(HatTypes type) {
  SaveData& saved = Saved();
  if (type == saved.CurrentHat) return;
  if (Owns(saved.CurrentHat)) LastHatType = saved.CurrentHat;
  HatPreview = true;
  saved.CurrentHat = type;  // worn, not saved
  RaiseHatCustomize(type);
}

void UIPanelCustomize::SelectHat(HatTypes type) {
  SaveData& saved = Saved();
  if (type == saved.CurrentHat && !HatPreview) return;
  saved.CurrentHat = type;
  SaveMgr::Save();
  HatPreview = false;
  LastHatType = saved.CurrentHat;
  RaiseHatCustomize(type);
}

void UIPanelCustomize::SaveKeepingOwnedHat() {
  SaveData& saved = Saved();
  if (!HatPreview) {
    SaveMgr::Save();
    return;
  }
  const HatTypes tried = saved.CurrentHat;
  saved.CurrentHat = LastHatType;
  SaveMgr::Save();
  saved.CurrentHat = tried;
}

}  // namespace game
