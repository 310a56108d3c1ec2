/*
 * Keeps a rewarded advert loaded through the mediation SDK and turns the SDK's events into the
 * callers' actions. Init subscribes to the SDK's initialised event, which leads to Setup, where
 * the other handlers are attached and the first load starts. After that the handlers keep the
 * cycle going: a hidden or undisplayable advert loads the next at once, a failed load tries again
 * after a delay. ShowRewardedAd stores one pair of actions, which the reward and display-failure
 * handlers take.
 */
#include "services/ad_manager.h"

#include <algorithm>
#include <utility>

#include "data/sdk_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/attribution.h"
#include "services/analytics.h"
#include "services/current_services.h"

namespace game {
namespace {

constexpr const char* kRevenueCurrency = "USD";

// An empty action, or one whose owner has gone, is skipped silently, so the handlers can run a
// slot without checking it first.
void Run(const AdAction& action) {
  if (action.Runnable()) action.run();
}

}  // namespace

AdManager& AdManager::Instance() {
  CheckAndCreateInstance();
  return *_instance;
}

void AdManager::InitializeAfterLoad() {
  CheckAndCreateInstance();
}

void AdManager::CheckAndCreateInstance() {
  if (_instance) return;
  engine::GameObject& object = engine::CreateGameObject(kObjectName);
  engine::DontDestroyOnLoad(object);
  AdManager& manager = object.AddComponent<AdManager>();
  // Set before Init, so that a listener called during the SDK's start finds this manager through
  // Instance() instead of creating a second one.
  _instance = &manager;
  manager.Init();
}

void AdManager::Init() {
  const engine::Services* services = CurrentServices();
  if (!services || !services->ads) {
    engine::Log::Warning("AdManager: no ad-mediation SDK; rewarded adverts are unavailable");
    // sdk_ stays null from here on, which LoadRewardedAd and ShowRewardedAd test; a request then
    // only stores its placement and actions.
    return;
  }
  sdk_ = services->ads;
  sdk_->SetSdkKey(SDKSettings::Settings ? SDKSettings::Settings->AdSdkKey : std::string());
  subscriptions_.push_back(sdk_->initialised.Subscribe([this](engine::AdSdkConfiguration) {
    OnAdSdkInitialized.Raise();
    Setup();
  }));
  // Comes last: if the SDK answers from within this call, the key is already set and the
  // subscription is in place to hear it.
  sdk_->Initialise();
}

void AdManager::Setup() {
  // One at a time: a braced list would copy the tokens, and a copy subscribes nothing.
  subscriptions_.push_back(
      sdk_->rewardedLoaded.Subscribe([this](std::string) { OnRewardedAdLoaded(); }));
  subscriptions_.push_back(sdk_->rewardedLoadFailed.Subscribe(
      [this](std::string, engine::AdError) { OnRewardedAdLoadFailed(); }));
  subscriptions_.push_back(
      sdk_->rewardedHidden.Subscribe([this](std::string) { OnRewardedAdHidden(); }));
  subscriptions_.push_back(sdk_->rewardedDisplayFailed.Subscribe(
      [this](std::string, engine::AdError) { OnRewardedAdFailedToDisplay(); }));
  subscriptions_.push_back(
      sdk_->rewardReceived.Subscribe([this](std::string) { OnRewardedAdReceivedReward(); }));
  subscriptions_.push_back(sdk_->revenuePaid.Subscribe(
      [this](std::string unit, engine::AdInfo info) { OnAdRevenuePaidEvent(unit, info); }));
  LoadRewardedAd();
}

std::string AdManager::RewardedUnit() const {
  return SDKSettings::Settings ? SDKSettings::Settings->AndroidRewardedAdUnitId : std::string();
}

void AdManager::LoadRewardedAd() {
  if (sdk_) sdk_->LoadRewarded(RewardedUnit());
}

engine::Routine AdManager::LoadRewardedAdAfter(double seconds) {
  co_await engine::WaitSeconds(seconds);
  LoadRewardedAd();
}

void AdManager::ShowRewardedAd(const std::string& placement, AdAction onRewardReceived,
                               AdAction onRewardFailed) {
  // Stored before the SDK is asked, so that a reply raised from within ShowRewarded already finds
  // this request's actions.
  _rvPlacement = placement;
  _onRewardReceived = std::move(onRewardReceived);
  _onRewardFailed = std::move(onRewardFailed);
  const std::string unit = RewardedUnit();
  // The placement is kept for the record; the SDK is not told it.
  if (sdk_ && sdk_->IsRewardedReady(unit)) sdk_->ShowRewarded(unit, {});
}

void AdManager::OnRewardedAdLoaded() {
  _rvRetryAttempt = 0;
}

void AdManager::OnRewardedAdLoadFailed() {
  _rvRetryAttempt += 1;
  // The third failure in a row waits 1 << 3 = 8 s. From the sixth on the exponent is held at 6, so
  // the wait stays at 64 s and the shift cannot overflow however long the failures go on.
  const int exponent = std::min(kMaxRetryExponent, _rvRetryAttempt);
  StartRoutine(LoadRewardedAdAfter(static_cast<double>(1 << exponent)));
}

void AdManager::OnRewardedAdReceivedReward() {
  // Taken first: the reward may ask for another advert, which stores its own actions.
  const AdAction reward = std::exchange(_onRewardReceived, {});
  // Dropped before the reward runs: a later display failure cannot run it as well, and a request
  // made by the reward keeps the failure action it stores.
  _onRewardFailed = {};
  Run(reward);
  // Counted even when the reward's owner has gone and Run did nothing.
  Analytics::LogRewardedWatchedUA();
}

void AdManager::OnRewardedAdHidden() {
  // An advert closed before its reward leaves the actions as they are: nothing runs.
  LoadRewardedAd();
}

void AdManager::OnRewardedAdFailedToDisplay() {
  Run(std::exchange(_onRewardFailed, {}));
  LoadRewardedAd();
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
  if (const engine::Services* services = CurrentServices(); services && services->attribution) {
    services->attribution->TrackAdRevenue({.source = engine::kAttributionMediationSource,
                                           .revenue = adInfo.revenue,
                                           .currency = kRevenueCurrency,
                                           .network = adInfo.networkName,
                                           .adUnit = adUnitId,
                                           .placement = adInfo.placement});
    // Until the analytics start-up check has passed, an impression goes to attribution alone.
    if (Analytics::AnalyticsInitialized && services->analytics) {
      services->analytics->LogEvent("ad_impression",
                                    {{"ad_platform", engine::kAdMediationPlatformName},
                                     {"ad_source", adInfo.networkName},
                                     {"ad_unit_name", adUnitId},
                                     {"ad_format", adInfo.format},
                                     {"value", adInfo.revenue},
                                     {"currency", kRevenueCurrency}});
    }
  }
}

}  // namespace game
