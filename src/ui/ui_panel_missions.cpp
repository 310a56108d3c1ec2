/*
 * Shows the held missions as rows and pays out the finished ones. UpdateMissionsList pairs saved
 * records with rows by position, and MissionUI::Setup draws a row from its record and its
 * catalogue entry; ClaimReward marks the record, pays, saves and runs Setup again. A rewarded
 * advert replaces the set through RV_ResetClaimed, which then redraws the list. Update keeps the
 * timer text current while the panel is open.
 */
#include "ui/ui_panel_missions.h"

#include "combat/effect_mgr.h"
#include "combat/sound_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/log.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/countdown_text.h"
#include "ui/panel_helpers.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MissionUI::Setup(int id, int save) {
  const MissionData& definition = MissionController::Instance().MissionData.at(id);
  const PlayerMissionData& held = SaveMgr::SaveData->PlayerMissionData.at(save);
  DescText->text = definition.missionRules;
  CurrencyEarned->text = std::to_string(held.Reward);
  // Cast before dividing, since 3 of 4 as integers would give 0 rather than 0.75. Progress equal
  // to the requirement gives exactly 1, which passes the test for the claim button.
  const float fraction =
      static_cast<float>(held.Progress) / static_cast<float>(definition.requirementNum);
  Fill->fillAmount = fraction;
  ProgressCountText->text =
      std::to_string(held.Progress) + "/" + std::to_string(definition.requirementNum);
  SetActive(CheckImage, false);
  ClaimButton->gameObject().SetActive(false);
  SetActive(CurrencyPanel, true);

  // Setup runs again on the same row after a claim or a refresh, and a handler left from before
  // would still answer the press.
  ClaimButton->onClick.RemoveAll();
  if (fraction >= 1 && !held.Claimed) {
    ClaimButton->gameObject().SetActive(true);
    // The reward is read when the button is pressed, not when the row was shown.
    ClaimButton->onClick.Add([this, id, save] {
      ClaimReward(id, save, SaveMgr::SaveData->PlayerMissionData.at(save).Reward);
    });
  }
  if (held.Claimed) {
    SetActive(CurrencyPanel, false);
    SetActive(CheckImage, true);
    Fill->fillAmount = 1;
    ProgressCountText->text = "COMPLETED!";
  }
}

void MissionUI::ClaimReward(int id, int save, int reward) {
  PlayerMissionData& held = SaveMgr::SaveData->PlayerMissionData.at(save);
  if (held.Claimed) return;  // one payout, however the row was reached
  // Marked before the payout, so a second call, even one made while CollectCurrency runs, stops at
  // the check above. The save comes after both steps.
  held.Claimed = true;
  EffectMgr::HapticVibrate(VibrateType::Heavy);
  SoundMgr::Instance().PlayOneShot(SoundType::Money);
  GameManager::Instance().CollectCurrency(reward);
  SaveMgr::Save();
  Setup(id, save);
}

void UIPanelMissions::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  CloseOnClick<UIPanelMissions>(CloseButtons);
  if (RefreshButton) RefreshButton->onClick.Add([this] { Refresh(); });
}

void UIPanelMissions::Update() {
  if (IsOpen()) RemainTimeCountDown();
}

void UIPanelMissions::OnOpen() {
  CoverMenu();
  UpdateMissionsList();
}

void UIPanelMissions::OnClose() {
  // Cleared before the menu returns, so its CheckMissions does not raise the badge for a set the
  // player has just seen.
  MissionController::Instance().Refreshed = false;
  UncoverMenu();
}

void UIPanelMissions::UpdateMissionsList() {
  if (!SaveMgr::SaveData) return;
  if (SaveMgr::SaveData->PlayerMissionData.empty()) {
    MissionController::Instance().RefreshMissions();
    engine::Log::Warning("Mission data broken, refreshing...");
  }
  const auto& held = SaveMgr::SaveData->PlayerMissionData;
  // The shorter list sets the limit: three records and two rows fill two rows. The position s is
  // also the index by which ClaimReward later finds the record.
  for (std::size_t s = 0; s < held.size() && s < MissionListItem.size(); ++s) {
    if (MissionListItem[s]) MissionListItem[s]->Setup(held[s].Id, static_cast<int>(s));
  }
}

void UIPanelMissions::Refresh() {
  AdManager::Instance().ShowRewardedAd(placements::kMissionRefresh,
                                       AdAction{this, [this] { RV_ResetClaimed(); }});
}

void UIPanelMissions::RV_ResetClaimed() {
  MissionController::Instance().RefreshMissions();
  UpdateMissionsList();
}

void UIPanelMissions::RemainTimeCountDown() {
  if (TimerText)
    TimerText->text = CountdownText(kTimerPrefix, MissionController::Instance().TimeLeft);
}

}  // namespace game
