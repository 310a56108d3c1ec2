/*
 * Opens a duel offer when the game manager raises OnOfferDuel, so Init must have run before an
 * offer can show. OnOpen records the offer, fills in the opponent and reward and hides the close
 * button, which DelayCloseButton brings back. Accepting goes through a rewarded advert to
 * AcceptDuel_RV.
 */
#include "ui/ui_panel_pvp_popup.h"

#include "flow/game_manager.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/upper_case.h"

namespace game {

void UIPanelPvPPopup::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (AcceptButton) AcceptButton->onClick.Add([this] { AcceptDuel(); });
  if (CloseButton) CloseButton->onClick.Add([] { UIPanelPvPPopup::Close(); });
  subscriptions_.push_back(
      GameManager::Instance().OnOfferDuel.Subscribe([] { UIPanelPvPPopup::Open(); }));
}

void UIPanelPvPPopup::OnOpen() {
  if (SaveMgr::SaveData) {
    // Counted when the offer is shown, whether or not the player accepts it.
    SaveMgr::SaveData->DuelOffers += 1;
    SaveMgr::Save();
  }
  gameObject().SetActive(true);
  if (CloseButton) CloseButton->gameObject().SetActive(false);
  if (EnemyNameText) {
    // With rich text off, tags in the opponent's name appear as plain characters.
    EnemyNameText->richText = false;
    EnemyNameText->text = UpperCase(GameManager::PvpName);
  }
  // Appended rather than "x" + ...: GCC 12 warns falsely (-Wrestrict) on that concatenation.
  if (RewardText)
    RewardText->text = std::string("x").append(std::to_string(GameManager::PvpReward));
  StartRoutine(DelayCloseButton());
}

engine::Routine UIPanelPvPPopup::DelayCloseButton() {
  co_await engine::WaitSeconds(kCloseButtonDelaySeconds);
  if (CloseButton) CloseButton->gameObject().SetActive(true);
}

void UIPanelPvPPopup::AcceptDuel() {
  MissionController::Instance().AddProgress(MissionType::PVPPOPUP, 1);
  AdManager::Instance().ShowRewardedAd(
      placements::kPvpDuel, AdAction{this, [] { GameManager::Instance().AcceptDuel_RV(); }});
}

}  // namespace game
