/*
 * Plays the win screen as a chain of routines and credits its rewards on the way. AnimateWinPanel
 * awaits RevealUnlockProgress, which awaits AnimateUnlock, so a full bar opens the weapon panel
 * and holds back the currency until that panel closes. The advert rewards come in from outside the
 * chain, and GiveWeaponRV starts AnimateUnlock afresh. RevealCurrency sets TotalCurrencyReward,
 * which the tripling label and GiveCurrencyRV read, so it has to run before either.
 */
#include "ui/ui_panel_win.h"

#include <cmath>
#include <string>

#include "combat/effect_mgr.h"
#include "combat/sound_mgr.h"
#include "data/config.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "flow/scene_loader.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/value_tweens.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

constexpr float kPopStartScale = 0.5f;
constexpr float kPopOvershoot = 1.15f;

// Callers need a loaded save: the pointer is not tested here.
SaveData& Saved() {
  return *SaveMgr::SaveData;
}

// Halves go to the even neighbour, as every reward of the game is rounded.
int RoundReward(float value) {
  // nearbyint follows the current rounding mode, by default to nearest even: 12.5 gives 12 and
  // 13.5 gives 14.
  return static_cast<int>(std::nearbyint(value));
}

// Compares counts, not weapon names. Without a loaded database the count is 0, so the answer is
// false and the win screen skips the unlock bar.
bool WeaponsLeftToUnlock() {
  const std::size_t weapons = DbMgr::Exists() && DbMgr::Instance().Content
                                  ? DbMgr::Instance().Tables().WeaponDb.Data.size()
                                  : 0;
  return Saved().UnlockedWeapons.size() < weapons;
}

// An element pops in: a little past its size, then back.
void Pop(engine::Transform& element) {
  // Grows from whatever scale the element has, which AnimateWinPanel sets to a half. The element
  // is held by reference, so it has to outlive both tweens, a quarter of a second in all.
  engine::TweenScale(element, PopInOvershoot(SaveMgr::Feel(), kPopOvershoot), 0.15f)
      .OnComplete([&element] { engine::TweenScale(element, 1, 0.1f); });
}

// Takes a plain pointer so that an unassigned button can be passed in and ignored.
void Show(engine::Button* button) {
  if (!button) return;
  button->gameObject().SetActive(true);
  Pop(button->transform());
}

}  // namespace

// The value is not clamped: 0.5 gives "50%" and 1.25 gives "125%".
std::string UnlockPercent(float progress) {
  return std::to_string(RoundReward(progress * 100)) + "%";
}

void UIPanelWin::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (NextButton) NextButton->onClick.Add([this] { OnNextButtonClick(); });
  if (CurrencyRVButton) CurrencyRVButton->onClick.Add([this] { OnClickCurrencyRV(); });
  if (WeaponRVButton) WeaponRVButton->onClick.Add([this] { OnClickWeaponRV(); });
  // The opening fade names only its end value, so it rises from the zero set here.
  if (CanvasGroup) CanvasGroup->alpha = 0;
}

// The win is booked before the screen opens, so the saved chapter is already the next one and
// its index is the one-based number of the chapter just won.
void UIPanelWin::OnOpen() {
  if (LevelCompleteText) {
    if (GameManager::PvpMode) {
      // Cleared as it is read, so that the next win gets a chapter title unless the flag is set
      // again.
      GameManager::PvpMode = false;
      LevelCompleteText->text = "DUEL WON!";
    } else {
      LevelCompleteText->text = "CHAPTER " + std::to_string(Saved().CurrentLevel) + "\nCOMPLETED!";
    }
  }
  SoundMgr::Instance().PlayOneShot(SoundType::Win);
  StartRoutine(AnimateWinPanel());
}

void UIPanelWin::OnNextButtonClick() {
  SceneLoader::Instance().LoadLevel("GameScene");
}

void UIPanelWin::OnClickCurrencyRV() {
  AdManager::Instance().ShowRewardedAd(placements::kCurrencyIncrease,
                                       AdAction{this, [this] { GiveCurrencyRV(); }});
}

void UIPanelWin::OnClickWeaponRV() {
  AdManager::Instance().ShowRewardedAd(placements::kUnlockIncrease,
                                       AdAction{this, [this] { GiveWeaponRV(); }});
}

engine::Routine UIPanelWin::AnimateWinPanel() {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 1, kFadeSeconds);
  // Every staged part is hidden and set to half size up front, ready for Pop to grow it when its
  // turn comes.
  for (engine::Transform* part :
       {NextButton ? &NextButton->transform() : nullptr, UnlockPanel.get(),
        WeaponRVButton ? &WeaponRVButton->transform() : nullptr, CurrencyPanel.get(),
        CurrencyRVButton ? &CurrencyRVButton->transform() : nullptr}) {
    if (!part) continue;
    part->gameObject().SetActive(false);
    part->SetLocalScale(glm::vec3(kPopStartScale));
  }
  // Still the progress before this win: RevealUnlockProgress adds the step later, and the bar then
  // moves on from here.
  if (UnlockSlider) UnlockSlider->SetValue(Saved().UnlockProgress);
  if (UnlockPercentText) UnlockPercentText->text = UnlockPercent(Saved().UnlockProgress);
  co_await engine::WaitSeconds(0.35);
  co_await engine::WaitSeconds(0.25);

  // With no weapon left, the progress is not raised at all and only a short pause takes the place
  // of the reveal.
  if (WeaponsLeftToUnlock()) {
    co_await RevealUnlockProgress();
  } else {
    if (UnlockPanel) UnlockPanel->gameObject().SetActive(false);
    co_await engine::WaitSeconds(0.25);
  }

  RevealCurrency();
  co_await engine::WaitSeconds(1.25);
  // Read after RevealCurrency has set the total: 65 earned is offered as 195.
  if (RVCurrencyText) RVCurrencyText->text = std::to_string(3 * TotalCurrencyReward);
  Show(CurrencyRVButton.get());
  // The advert offer stands alone for a second and a half before the way onward appears.
  co_await engine::WaitSeconds(1.5);
  Show(NextButton.get());
}

engine::Routine UIPanelWin::RevealUnlockProgress() {
  if (UnlockPanel) {
    UnlockPanel->gameObject().SetActive(true);
    Pop(*UnlockPanel);
  }
  // Raises the saved progress and returns the step, so the save is read only afterwards. A step of
  // 0.25 that brings it to 0.5 counts from 25% to 50%.
  const float increase = GameManager::Instance().IncreaseUnlockProgress();
  const float progress = Saved().UnlockProgress;
  CountPercent(progress - increase, progress);
  if (UnlockSlider) engine::TweenValue(*UnlockSlider, progress, kCountSeconds);
  co_await engine::WaitSeconds(kCountSeconds);
  // Comes after the count has finished, so a bar that fills up is seen full before the weapon
  // panel takes over.
  co_await AnimateUnlock();
  co_await engine::WaitSeconds(0.25);
}

// The bonus is credited and saved as it is shown; the collected currency itself was credited
// during play.
void UIPanelWin::RevealCurrency() {
  GameManager& manager = GameManager::Instance();
  const int combo = manager.HighestHitCombo;
  if (HitComboText) {
    HitComboText->text = "HIT COMBO BONUS: +" + std::to_string(RoundReward(combo * 2.0f)) + "%";
  }
  if (CurrencyPanel) {
    CurrencyPanel->gameObject().SetActive(true);
    Pop(*CurrencyPanel);
  }
  // Each hit of the best combo adds 2%: a combo of 15 gives a factor of 1.3, so 50 collected
  // becomes 65, and the next call credits only the 15 on top.
  const float factor = static_cast<float>(combo) * 2 / 100 + 1;
  TotalCurrencyReward = RoundReward(factor * static_cast<float>(manager.CollectedCurrency));
  manager.CollectCurrency(TotalCurrencyReward - manager.CollectedCurrency);
  SaveMgr::Save();
  CountEarned(0, TotalCurrencyReward);
}

engine::Routine UIPanelWin::AnimateUnlock() {
  // Two outcomes: a full bar gives way to the weapon panel and waits for it, a partial one may
  // offer an advert for another step.
  if (Saved().UnlockProgress >= 1) {
    if (CanvasGroup) {
      engine::TweenFade(*CanvasGroup, 0, 0.1f);
      // Fading alone would leave this screen taking presses while the weapon panel is open.
      CanvasGroup->blocksRaycasts = false;
    }
    // Opening sets the saved progress back to 0, so the same full bar is not spent twice. The loop
    // below relies on IsOpen being true as soon as Open returns.
    UIPanelWeaponUnlock::Open();
    while (UIPanelWeaponUnlock::IsOpen()) co_await engine::NextFrame();
    // Back in view and taking presses again, however the unlock screen was left.
    if (CanvasGroup) {
      engine::TweenFade(*CanvasGroup, 1, kFadeSeconds).SetDelay(0.1f);
      CanvasGroup->blocksRaycasts = true;
    }
    co_return;
  }
  // Also reached after an advert that did not fill the bar: from 0.25 the step leads to 0.75, and
  // the button GiveWeaponRV hid is shown again.
  if (ConfigManager::Configs.weaponRvShow == 1) Show(WeaponRVButton.get());
}

void UIPanelWin::GiveCurrencyRV() {
  // Hidden first, so one reveal gives one tripling.
  if (CurrencyRVButton) CurrencyRVButton->gameObject().SetActive(false);
  CountEarned(TotalCurrencyReward, 3 * TotalCurrencyReward);
  // The single amount was credited by RevealCurrency, so only two more are added: with 65 earned,
  // 130 now makes 195.
  GameManager::Instance().CollectCurrency(2 * TotalCurrencyReward);
  SaveMgr::Save();
}

// The unlock panel that opens next resets the bar; the step is saved now in case the game is
// closed before that.
void UIPanelWin::GiveWeaponRV() {
  if (WeaponRVButton) WeaponRVButton->gameObject().SetActive(false);
  // The count starts from what the bar shows, which can differ from the save while the bar is
  // still moving.
  const float shown = UnlockSlider ? UnlockSlider->value() : Saved().UnlockProgress;
  if (UnlockSlider) UnlockSlider->SetValue(shown + kUnlockStep);
  Saved().UnlockProgress += kUnlockStep;
  SaveMgr::Save();
  CountPercent(shown, shown + kUnlockStep);
  // AnimateUnlock tests the saved progress, so it starts only after the step is added. It does not
  // wait for the percentage to finish counting.
  StartRoutine(AnimateUnlock());
}

// Moves the text only; callers set or tween the slider themselves.
void UIPanelWin::CountPercent(float from, float to) {
  engine::TweenFloat(from, to, kCountSeconds, [this](float progress) {
    if (UnlockPercentText) UnlockPercentText->text = UnlockPercent(progress);
  }).SetOwner(*this);
}

// Each step of the count is felt as a light tick.
void UIPanelWin::CountEarned(int from, int to) {
  engine::TweenInt(from, to, kCountSeconds, [this](int earned) {
    if (EarnedCurrenctText) EarnedCurrenctText->text = "EARNED    +" + std::to_string(earned);
    EffectMgr::HapticVibrate(VibrateType::Selection);
  }).SetOwner(*this);
}

}  // namespace game
