/*
 * Plays the ad SDK by turning each call into a posted reply, which then goes through the same
 * Finish and Fail methods that tests call directly. Both routes therefore change state and raise
 * events alike. The set of ready advert units links loading to showing: a load adds to it and a
 * show takes from it.
 */
#include "support/fakes/ad_mediation_fake.h"

#include <utility>

namespace test_support {

void AdMediationFake::Initialise() {
  ++initialiseCalls;
  if (!answersInitialise) return;
  // The configuration is copied at the time of the call, so changing the script afterwards does
  // not alter a reply already posted.
  replies_.Post([this, reported = configurationOnInitialise] { FinishInitialise(reported); });
}

void AdMediationFake::LoadRewarded(const std::string& adUnitId) {
  loads.push_back(adUnitId);
  // The script is read now, not when the reply runs, so a test can give successive loads different
  // answers.
  switch (loadAnswer) {
    case LoadAnswer::Loaded:
      replies_.Post([this, adUnitId] { FinishLoad(adUnitId); });
      break;
    case LoadAnswer::Failed:
      replies_.Post([this, adUnitId] {
        FailLoad(adUnitId, {kScriptedErrorCode, "Scripted load failure"});
      });
      break;
    case LoadAnswer::None:
      break;
  }
}

bool AdMediationFake::IsRewardedReady(const std::string& adUnitId) const {
  return ready_.contains(adUnitId);
}

void AdMediationFake::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
  shows.push_back({adUnitId, placement});
  // Showing a unit that was never loaded, or was already shown, fails whatever showAnswer says.
  if (!IsRewardedReady(adUnitId)) {
    replies_.Post([this, adUnitId] { FailDisplay(adUnitId, {kNotReadyCode, "Not ready"}); });
    return;
  }
  // Removed before any answer, so even a scripted display failure needs a new load before the next
  // show.
  ready_.erase(adUnitId);  // a shown advert is used up
  if (showAnswer == ShowAnswer::None) return;
  replies_.Post(
      [this, adUnitId, placement, answer = showAnswer] { Answer(adUnitId, placement, answer); });
}

void AdMediationFake::Answer(const std::string& adUnitId, const std::string& placement,
                             ShowAnswer answer) {
  switch (answer) {
    case ShowAnswer::WatchedThrough:
      FinishShow(adUnitId, placement, engine::AdvertEnding::WatchedThrough);
      break;
    case ShowAnswer::ClosedEarly:
      FinishShow(adUnitId, placement, engine::AdvertEnding::ClosedEarly);
      break;
    case ShowAnswer::DisplayFailed:
      FailDisplay(adUnitId, {kScriptedErrorCode, "Scripted display failure"});
      break;
    case ShowAnswer::None:
      break;
  }
}

void AdMediationFake::ShowConsentFlowForExistingUser(ConsentFlowCompletion completion) {
  ++consentFlowRequests;
  replies_.Post([completion = std::move(completion), error = consentFlowError] {
    // The completion may be empty, and the request is counted even then.
    if (completion) completion(error);
  });
}

void AdMediationFake::FinishInitialise(const engine::AdSdkConfiguration& reported) {
  // Stored before the event is raised, so handlers that ask for configuration() already get it.
  configuration_ = reported;
  initialised.Raise(reported);
}

void AdMediationFake::FinishLoad(const std::string& adUnitId) {
  // Marked ready first, so a handler can show the advert straight from the loaded event.
  ready_.insert(adUnitId);
  rewardedLoaded.Raise(adUnitId);
}

void AdMediationFake::FailLoad(const std::string& adUnitId, const engine::AdError& error) {
  rewardedLoadFailed.Raise(adUnitId, error);
}

void AdMediationFake::FinishShow(const std::string& adUnitId, const std::string& placement,
                                 engine::AdvertEnding ending) {
  // Leaves the ready set alone, so a test may finish a show that was never requested.
  RaiseShownAdvertEvents(
      *this, {revenuePerImpression, kNetworkName, adUnitId, placement, engine::kRewardedAdFormat},
      ending);
}

void AdMediationFake::FailDisplay(const std::string& adUnitId, const engine::AdError& error) {
  rewardedDisplayFailed.Raise(adUnitId, error);
}

void AdMediationFake::SetReady(const std::string& adUnitId, bool ready) {
  if (ready) {
    ready_.insert(adUnitId);
  } else {
    ready_.erase(adUnitId);
  }
}

}  // namespace test_support
