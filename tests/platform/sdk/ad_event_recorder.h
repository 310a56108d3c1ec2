#pragma once

#include <string>
#include <vector>

#include "platform/sdk/ad_mediation.h"

namespace test_support {

// Writes down every event an ad-mediation SDK raises, as "event:unit" in the order raised.
class AdEventRecorder {
 public:
  explicit AdEventRecorder(engine::AdMediation& ads) {
    // One at a time: an initializer list would copy them, and a copy subscribes nothing.
    Keep(ads.initialised.Subscribe(
        [this](engine::AdSdkConfiguration) { events.push_back("initialised"); }));
    Keep(ads.rewardedLoaded.Subscribe([this](std::string unit) { Add("loaded", unit); }));
    Keep(ads.rewardedLoadFailed.Subscribe(
        [this](std::string unit, engine::AdError) { Add("loadFailed", unit); }));
    Keep(ads.rewardedHidden.Subscribe([this](std::string unit) { Add("hidden", unit); }));
    Keep(ads.rewardedDisplayFailed.Subscribe(
        [this](std::string unit, engine::AdError) { Add("displayFailed", unit); }));
    Keep(ads.rewardReceived.Subscribe([this](std::string unit) { Add("reward", unit); }));
    Keep(ads.revenuePaid.Subscribe([this](std::string unit, engine::AdInfo info) {
      Add("revenue", unit);
      impressions.push_back(info);
    }));
  }

  std::vector<std::string> events;
  std::vector<engine::AdInfo> impressions;

 private:
  void Keep(engine::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
  }
  void Add(const char* event, const std::string& unit) { events.push_back(event + (":" + unit)); }

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace test_support
