#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/sdk/ad_mediation.h"

namespace game {

// What to run when a rewarded advert pays out (or fails to show). The owner is held weakly: a
// reply that arrives after the scene that asked for it has gone calls nothing.
struct AdAction {
  engine::Ref<engine::Component> owner;
  std::function<void()> run;

  [[nodiscard]] bool Runnable() const { return owner && run; }
};

// The placements that the game's advert-paid offers ask at, each naming its offer.
namespace placements {
inline constexpr const char* kCurrencyIncrease = "currencyIncrease";  // win screen: triple coins
inline constexpr const char* kUnlockIncrease = "unlockIncrease";      // win screen: unlock +50 %
inline constexpr const char* kRevive = "Revive";                      // lose screen
inline constexpr const char* kRematch = "Rematch";                    // lose screen, in a duel
inline constexpr const char* kPowerUp = "powerUp";                    // an advert power-up card
inline constexpr const char* kUpgrade = "upgrade";                    // an advert upgrade
inline constexpr const char* kMissionRefresh = "missionRefresh";      // fresh missions
inline constexpr const char* kPvpDuel = "pvpDuel";                    // the offered duel
inline constexpr const char* kWeaponUnlock = "weaponUnlock";          // an advert weapon
inline constexpr const char* kColorSwitch = "colorSwitch";            // a colour switch
inline constexpr const char* kHatUnlockRandom = "hatUnlockRandom";    // a hat without the coins
inline constexpr const char* kSuperWeapon = "superWeapon";            // the super weapon
}  // namespace placements

// The game's one door to the ad-mediation SDK: every advert-paid offer asks here for a rewarded
// advert at its named placement and is paid only when the SDK reports the reward as earned.
// It keeps a rewarded advert loaded at all times, retrying failed loads after 2, 4, ... 64 s of
// game time, and reports every impression's revenue. One per run, on its own object that
// survives scene loads; main thread only.
class AdManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AdManager";
  static constexpr int kMaxRetryExponent = 6;

  // Raised once the ad-mediation SDK has initialised; the attribution start-up follows it.
  static inline engine::Event<> OnAdSdkInitialized;

  // Creates the manager if there is none yet and returns it.
  static AdManager& Instance();
  // Run once by the session's start-up, after the first scene has loaded.
  static void InitializeAfterLoad();

  // Asks for a rewarded advert. With one ready it is shown and `onRewardReceived` runs when
  // the SDK reports the reward earned; `onRewardFailed` runs if it cannot be displayed. With
  // none ready nothing happens at all: the caller's offer stays where it was.
  void ShowRewardedAd(const std::string& placement, AdAction onRewardReceived,
                      AdAction onRewardFailed = {});

  // For the record only: the placement of the last request.
  [[nodiscard]] const std::string& rvPlacement() const { return _rvPlacement; }
  // Consecutive failed loads since the last one that loaded.
  [[nodiscard]] int rvRetryAttempt() const { return _rvRetryAttempt; }

 private:
  static void CheckAndCreateInstance();
  void Init();
  void Setup();
  void LoadRewardedAd();
  engine::Routine LoadRewardedAdAfter(double seconds);
  [[nodiscard]] std::string RewardedUnit() const;

  void OnRewardedAdLoaded();
  void OnRewardedAdLoadFailed();
  void OnRewardedAdReceivedReward();
  void OnRewardedAdHidden();
  void OnRewardedAdFailedToDisplay();
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

  static inline engine::Ref<AdManager> _instance;

  std::shared_ptr<engine::AdMediation> sdk_;
  AdAction _onRewardReceived;
  AdAction _onRewardFailed;
  int _rvRetryAttempt = 0;
  std::string _rvPlacement;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
