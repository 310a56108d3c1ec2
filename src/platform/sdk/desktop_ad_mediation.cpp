/*
 * Simulates a rewarded-advert network in which each ad unit goes from Idle to Loading to Ready,
 * and back to Idle when its load fails or its advert is used. LoadRewarded schedules FinishLoad,
 * which picks the outcome; ShowRewarded spends a ready advert and hands it to the presenter.
 * Results are raised from scheduled replies rather than inside the request, and `showing_` limits
 * the screen to one advert at a time.
 */
#include "platform/sdk/desktop_ad_mediation.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/engine/log.h"

namespace engine {
namespace {

// Keeps the even spread of fills exact for rates such as 0.1 whose sums drift in binary.
constexpr double kFillTolerance = 1e-9;

}  // namespace

DesktopAdMediation::DesktopAdMediation(SdkScheduler& scheduler,
                                       std::shared_ptr<AdPresenter> presenter,
                                       DesktopAdNetworkSettings settings)
    : presenter_(std::move(presenter)), settings_(std::move(settings)), replies_(scheduler) {
  assert(presenter_ && "the desktop ad backend needs a presenter");
  // Going through the setter clamps a rate given in the settings as well.
  SetFillRate(settings_.fillRate);
}

void DesktopAdMediation::SetSdkKey(const std::string& key) {
  hasSdkKey_ = !key.empty();
  Log::Info(hasSdkKey_ ? "Ad mediation: SDK key set" : "Ad mediation: empty SDK key");
}

void DesktopAdMediation::Initialise() {
  if (initialising_) return;
  if (!hasSdkKey_) Log::Warning("Ad mediation: initialising without an SDK key");
  initialising_ = true;
  replies_.Post([this] {
    initialising_ = false;
    // Copied when the reply runs, so a consent region set after Initialise but before this step is
    // still reported.
    configuration_ = settings_.configuration;
    initialised.Raise(*configuration_);
  });
}

void DesktopAdMediation::SetFillRate(double fillRate) {
  settings_.fillRate = std::clamp(fillRate, 0.0, 1.0);
}

bool DesktopAdMediation::NextLoadFills() {
  // Each load adds the rate to a credit, and a fill spends 1. At 0.4 the credit runs 0.4, 0.8,
  // 1.2, so the third load fills and leaves 0.2; the fifth fills next.
  fillCredit_ += settings_.fillRate;
  // Ten additions of 0.1 come to just under 1; without the tolerance the tenth load would miss its
  // fill.
  if (fillCredit_ + kFillTolerance < 1.0) return false;
  fillCredit_ -= 1.0;
  return true;
}

void DesktopAdMediation::LoadRewarded(const std::string& adUnitId) {
  // A unit not seen before is inserted with the zero value, which is Idle.
  UnitState& state = units_[adUnitId];
  if (state != UnitState::Idle) return;  // the SDK ignores a load while one is loading or ready
  state = UnitState::Loading;
  replies_.After(settings_.loadSeconds, SdkClock::Game, [this, adUnitId] { FinishLoad(adUnitId); });
}

void DesktopAdMediation::FinishLoad(const std::string& adUnitId) {
  std::optional<AdError> failure;
  // The order matters: a load before initialising uses up neither a scripted failure nor fill
  // credit, and a scripted failure leaves the credit alone.
  if (!configuration_) {
    failure = AdError{kNotInitialisedCode, "The SDK is not initialised"};
  } else if (scriptedLoadFailures_ > 0) {
    --scriptedLoadFailures_;
    failure = AdError{kScriptedFailureCode, "Simulated network failure"};
  } else if (!NextLoadFills()) {
    failure = AdError{kNoFillCode, "No fill"};
  }
  // Set before the event is raised, so a handler can load again or show the advert at once.
  units_[adUnitId] = failure ? UnitState::Idle : UnitState::Ready;
  if (failure) {
    rewardedLoadFailed.Raise(adUnitId, *failure);
  } else {
    rewardedLoaded.Raise(adUnitId);
  }
}

bool DesktopAdMediation::IsRewardedReady(const std::string& adUnitId) const {
  auto unit = units_.find(adUnitId);
  return unit != units_.end() && unit->second == UnitState::Ready;
}

void DesktopAdMediation::FailDisplayLater(const std::string& adUnitId, AdError error) {
  replies_.Post(
      [this, adUnitId, error = std::move(error)] { rewardedDisplayFailed.Raise(adUnitId, error); });
}

void DesktopAdMediation::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
  if (showing_) {
    FailDisplayLater(adUnitId, {kAlreadyShowingCode, "Another advert is showing"});
    return;
  }
  if (!IsRewardedReady(adUnitId)) {
    FailDisplayLater(adUnitId, {kNotReadyCode, "No advert is ready for this unit"});
    return;
  }
  // The advert is spent before the display is tried, so a simulated display failure also needs a
  // new load. The two refusals above leave a ready advert in place.
  units_[adUnitId] = UnitState::Idle;
  // The exchange stands first so that the one-shot flag is cleared even when every display fails.
  if (std::exchange(failNextDisplay_, false) || settings_.failsEveryDisplay) {
    FailDisplayLater(adUnitId, {kScriptedFailureCode, "Simulated display failure"});
    return;
  }
  showing_ = true;
  const AdInfo impression{settings_.revenuePerImpression, kNetworkName, adUnitId, placement,
                          kRewardedAdFormat};
  presenter_->Present({adUnitId, placement, settings_.advertSeconds},
                      replies_.Guard([this, impression](AdvertEnding ending) {
                        replies_.Post([this, impression, ending] {
                          // Cleared before the events go out, so a handler may show another ready
                          // advert.
                          showing_ = false;
                          RaiseShownAdvertEvents(*this, impression, ending);
                        });
                      }));
}

void DesktopAdMediation::ShowConsentFlowForExistingUser(ConsentFlowCompletion completion) {
  Log::Info("Ad mediation: the desktop build has no consent form");
  replies_.Post([completion = std::move(completion), error = consentFlowError_] {
    if (completion) completion(error);
  });
}

void DesktopAdMediation::ShowMediationTestScreen() {
  Log::Info(
      "Ad mediation: the desktop build has no mediation test screen; adverts come from "
      "the simulated house network");
}

}  // namespace engine
