/*
 * Feeds the top bar from two sources: the save when the panel opens, and the game manager's events
 * from Init onwards. Currency reaches the counter either at once through ShowCurrency or as a roll
 * through ChangeCurrency, and both kill currencyRoll_ first so that a single writer owns the text.
 * Section start and transition end both lead to UpdateTargetsRemaining, which reads the enemy
 * count itself.
 */
#include "ui/ui_panel_top.h"

#include <string>

#include "flow/game_manager.h"
#include "platform/tween/value_tweens.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_settings.h"

namespace game {

void UIPanelTop::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (LevelTrackerUI) LevelTrackerUI->Init();
  GameManager& manager = GameManager::Instance();
  // Init belongs to a panel's life once: it appends to subscriptions_ without clearing it, so a
  // second call would run each handler twice per event.
  subscriptions_.push_back(
      manager.OnCurrencyCollected.Subscribe([this](int amount) { UpdateCurrency(amount); }));
  subscriptions_.push_back(
      manager.OnCurrencyChanged.Subscribe([this](int newAmount, int oldAmount, int delta) {
        ChangeCurrency(newAmount, oldAmount, delta);
      }));
  subscriptions_.push_back(manager.OnSectionStart.Subscribe([this] { SetupGameUI(); }));
  subscriptions_.push_back(manager.OnTransitionEnd.Subscribe([this] { UpdateTargetsRemaining(); }));
  // Stays hidden until the first section start, when SetupGameUI shows it.
  if (TargetsRemaining) TargetsRemaining->SetActive(false);
  if (SettingsButton) SettingsButton->onClick.Add([] { UIPanelSettings::Open(); });
}

void UIPanelTop::OnOpen() {
  if (!SaveMgr::SaveData) return;
  const SaveData& saved = *SaveMgr::SaveData;
  ShowCurrency(saved.Currency);
  if (BestText) {
    // Saved indices count from zero: chapter 1, section 2 reads "CHAPTER 2, PART 3".
    BestText->text = "BEST: CHAPTER " + std::to_string(saved.BestChapter + 1) + ", PART " +
                     std::to_string(saved.BestSection + 1) +
                     "\nTOTAL RUNS: " + std::to_string(saved.Attempts);
  }
  // A new run by a player who once got past the first chapter.
  ToggleBest(saved.BestChapter >= 1 && saved.CurrentLevel == 0 && saved.CurrentSection == 0);
}

// The number comes from the save, so the new balance has to be there before the event is raised.
void UIPanelTop::UpdateCurrency(int) {
  if (SaveMgr::SaveData) ShowCurrency(SaveMgr::SaveData->Currency);
}

void UIPanelTop::ChangeCurrency(int newAmount, int oldAmount, int) {
  currencyRoll_.Kill();
  // The roll starts at oldAmount, not at the number on screen: if 100 to 60 is cut short at 80 by
  // a change from 60 to 50, the counter goes on from 60.
  currencyRoll_ = engine::TweenInt(oldAmount, newAmount, kCurrencyRollSeconds, [this](int shown) {
                    if (CurrencyText) CurrencyText->text = std::to_string(shown);
                  }).SetOwner(*this);
}

void UIPanelTop::ToggleBest(bool show) {
  if (BestText) BestText->gameObject().SetActive(show);
}

void UIPanelTop::ToggleAllButCurrency(bool active) {
  if (!GroupContent) return;
  // Zero opacity only hides the group; the other two fields keep its unseen controls from taking
  // presses.
  GroupContent->alpha = active ? 1.0f : 0.0f;
  GroupContent->interactable = active;
  GroupContent->blocksRaycasts = active;
}

void UIPanelTop::SetupGameUI() {
  if (SettingsButton) SettingsButton->gameObject().SetActive(false);
  if (TargetsRemaining) TargetsRemaining->SetActive(true);
  UpdateTargetsRemaining();
}

void UIPanelTop::UpdateTargetsRemaining() {
  const int remaining = GameManager::Instance().EnemiesRemaining;
  if (TargetsRemainingText) {
    TargetsRemainingText->text = std::to_string(remaining);
    // The number and the check mark exclude each other: 3 left shows "3" alone, while zero or less
    // hides the number and shows the check.
    TargetsRemainingText->gameObject().SetActive(remaining > 0);
  }
  if (TargetsCheck) TargetsCheck->SetActive(remaining <= 0);
}

// A value shown at once stops any roll still under way, which would otherwise overwrite it.
void UIPanelTop::ShowCurrency(int amount) {
  currencyRoll_.Kill();
  if (CurrencyText) CurrencyText->text = std::to_string(amount);
}

}  // namespace game
