#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/event.h"

namespace engine {

// Whether the data-protection rules of the user's region ask for consent before adverts.
enum class ConsentRegion { NoConsentRequired, ConsentRequired };

// What the mediation SDK reports about the user once it has initialised.
struct AdSdkConfiguration {
  ConsentRegion consentRegion = ConsentRegion::NoConsentRequired;
};

struct AdError {
  int code = 0;
  std::string message;
};

// The mediation platform's name, as analytics reports impressions by it.
inline constexpr const char* kAdMediationPlatformName = "RiposteMediation";

// The format the SDK names rewarded adverts by in AdInfo.
inline constexpr const char* kRewardedAdFormat = "REWARDED";

// One impression's revenue, as the SDK reports it.
struct AdInfo {
  double revenue = 0.0;  // US dollars
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  std::string format;
};

// The ad-mediation SDK: rewarded adverts, their revenue, the consent flow and the test screen.
//
// Every event is raised on the main thread, from the services' per-frame step (SdkScheduler),
// never from inside the call that caused it: the real SDK answers asynchronously, so the game
// must already cope with replies arriving a frame or more later.
class AdMediation {
 public:
  using ConsentFlowCompletion = std::function<void(std::optional<AdError>)>;

  virtual ~AdMediation() = default;

  // Before Initialise. The key is a deployment secret: backends never log it.
  virtual void SetSdkKey(const std::string& key) = 0;
  // Raises `initialised` once the SDK is up.
  virtual void Initialise() = 0;
  // Empty until `initialised` has been raised.
  [[nodiscard]] virtual std::optional<AdSdkConfiguration> configuration() const = 0;

  // Raises `rewardedLoaded` or `rewardedLoadFailed` later.
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
  // Shows the loaded advert, which is used up: `revenuePaid` for the impression, then
  // `rewardReceived` if the user watched it through, then `rewardedHidden` when it closes.
  // `rewardedDisplayFailed` alone when it cannot be shown (none ready, another one showing).
  virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement) = 0;

  // The consent form for a user who has already been through start-up; the completion runs
  // later on the main thread, with the error if the flow failed.
  virtual void ShowConsentFlowForExistingUser(ConsentFlowCompletion completion) = 0;
  // The SDK's own diagnostics screen for checking the mediated networks.
  virtual void ShowMediationTestScreen() = 0;

  Event<AdSdkConfiguration> initialised;
  Event<std::string> rewardedLoaded;                  // ad unit
  Event<std::string, AdError> rewardedLoadFailed;     // ad unit, why
  Event<std::string> rewardedHidden;                  // ad unit
  Event<std::string, AdError> rewardedDisplayFailed;  // ad unit, why
  Event<std::string> rewardReceived;                  // ad unit
  Event<std::string, AdInfo> revenuePaid;             // ad unit, the impression
};

// How a shown advert ended.
enum class AdvertEnding { WatchedThrough, ClosedEarly };

// Raises the events of a shown advert in the SDK's order: revenue for the impression, the
// reward if it was watched through, then hidden.
void RaiseShownAdvertEvents(AdMediation& ads, const AdInfo& impression, AdvertEnding ending);

}  // namespace engine
