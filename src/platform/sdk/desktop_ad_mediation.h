#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/sdk_scheduler.h"

namespace engine {

// How the simulated advert network behaves; the setters below change it while running.
struct DesktopAdNetworkSettings {
  double fillRate = 1.0;              // share of loads that get an advert, 0 to 1
  double loadSeconds = 0.5;           // game time from a load to its answer
  double advertSeconds = 5.0;         // the house advert's countdown
  double revenuePerImpression = 0.0;  // US dollars: house adverts earn nothing
  bool failsEveryDisplay = false;     // every show fails to display, its advert used up
  AdSdkConfiguration configuration;   // what initialising reports
};

// The desktop ad-mediation backend: a simulated network serving house adverts through an
// AdPresenter. Replies come from the scheduler's steps: initialising in the next step, loads
// after `loadSeconds` of game time, display failures in the next step, and a shown advert's
// events in the step after the presenter reports its end.
class DesktopAdMediation final : public AdMediation {
 public:
  static constexpr int kNoFillCode = 204;
  static constexpr int kScriptedFailureCode = -1;
  static constexpr int kNotInitialisedCode = -2;
  static constexpr int kNotReadyCode = -3;
  static constexpr int kAlreadyShowingCode = -4;
  static constexpr const char* kNetworkName = "House";

  DesktopAdMediation(SdkScheduler& scheduler, std::shared_ptr<AdPresenter> presenter,
                     DesktopAdNetworkSettings settings = {});

  void SetSdkKey(const std::string& key) override;
  void Initialise() override;
  std::optional<AdSdkConfiguration> configuration() const override { return configuration_; }
  void LoadRewarded(const std::string& adUnitId) override;
  bool IsRewardedReady(const std::string& adUnitId) const override;
  void ShowRewarded(const std::string& adUnitId, const std::string& placement) override;
  void ShowConsentFlowForExistingUser(ConsentFlowCompletion completion) override;
  void ShowMediationTestScreen() override;

  // Testing the game's handling of a poor network. Fill is spread evenly over loads (a rate of
  // 0.25 fills every fourth load), so runs repeat exactly.
  void SetFillRate(double fillRate);
  // The next `count` loads fail, whatever the fill rate.
  void FailNextLoads(int count) { scriptedLoadFailures_ = count; }
  // The next show fails to display; its advert is used up.
  void FailNextDisplay() { failNextDisplay_ = true; }
  void SetConsentRegion(ConsentRegion region) { settings_.configuration.consentRegion = region; }
  void SetConsentFlowError(std::optional<AdError> error) { consentFlowError_ = std::move(error); }

 private:
  enum class UnitState { Idle, Loading, Ready };

  bool NextLoadFills();
  void FinishLoad(const std::string& adUnitId);
  void FailDisplayLater(const std::string& adUnitId, AdError error);

  std::shared_ptr<AdPresenter> presenter_;
  DesktopAdNetworkSettings settings_;
  bool hasSdkKey_ = false;
  bool initialising_ = false;
  std::optional<AdSdkConfiguration> configuration_;
  std::map<std::string, UnitState> units_;
  bool showing_ = false;
  double fillCredit_ = 0.0;
  int scriptedLoadFailures_ = 0;
  bool failNextDisplay_ = false;
  std::optional<AdError> consentFlowError_;
  ReplyQueue replies_;
};

}  // namespace engine
