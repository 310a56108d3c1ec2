#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/sdk_scheduler.h"

namespace test_support {

// A recording ad-mediation SDK for tests. It records every call, answers through the
// scheduler (in the next step, as a real SDK answers later) the way the script fields say,
// and raises any event at once on demand.
class AdMediationFake final : public engine::AdMediation {
 public:
  enum class LoadAnswer { Loaded, Failed, None };
  enum class ShowAnswer { WatchedThrough, ClosedEarly, DisplayFailed, None };
  struct ShowRequest {
    std::string adUnitId;
    std::string placement;
  };
  static constexpr int kScriptedErrorCode = -1;
  static constexpr int kNotReadyCode = -3;
  static constexpr const char* kNetworkName = "FakeNetwork";

  explicit AdMediationFake(engine::SdkScheduler& scheduler) : replies_(scheduler) {}

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialise() override;
  std::optional<engine::AdSdkConfiguration> configuration() const override {
    return configuration_;
  }
  void LoadRewarded(const std::string& adUnitId) override;
  bool IsRewardedReady(const std::string& adUnitId) const override;
  void ShowRewarded(const std::string& adUnitId, const std::string& placement) override;
  void ShowConsentFlowForExistingUser(ConsentFlowCompletion completion) override;
  void ShowMediationTestScreen() override { ++testScreenRequests; }

  // On demand, raised at once.
  void FinishInitialise(const engine::AdSdkConfiguration& reported);
  void FinishLoad(const std::string& adUnitId);
  void FailLoad(const std::string& adUnitId, const engine::AdError& error);
  void FinishShow(const std::string& adUnitId, const std::string& placement,
                  engine::AdvertEnding ending);
  void FailDisplay(const std::string& adUnitId, const engine::AdError& error);
  // Without any event: an advert that is (or is no longer) ready.
  void SetReady(const std::string& adUnitId, bool ready);

  // Script: how calls are answered. None leaves it to the test to raise the answer.
  bool answersInitialise = true;
  engine::AdSdkConfiguration configurationOnInitialise;
  LoadAnswer loadAnswer = LoadAnswer::Loaded;
  ShowAnswer showAnswer = ShowAnswer::WatchedThrough;
  double revenuePerImpression = 0.01;
  std::optional<engine::AdError> consentFlowError;

  // Record of the game's calls.
  std::string sdkKey;
  int initialiseCalls = 0;
  std::vector<std::string> loads;
  std::vector<ShowRequest> shows;
  int consentFlowRequests = 0;
  int testScreenRequests = 0;

 private:
  void Answer(const std::string& adUnitId, const std::string& placement, ShowAnswer answer);

  std::optional<engine::AdSdkConfiguration> configuration_;
  std::set<std::string> ready_;
  engine::ReplyQueue replies_;
};

}  // namespace test_support
