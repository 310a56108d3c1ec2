#pragma once

#include <memory>

#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/browser.h"
#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/social_sdk.h"
#include "platform/sdk/store_review.h"
#include "platform/storage/storage.h"

namespace engine {

// One of each SDK service, as the app and the game harness hand them to the game. The owner
// adds an SdkSystem holding them, through which the services answer.
struct Services {
  std::shared_ptr<SdkScheduler> scheduler;  // first: outlives the backends that queue on it
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<SocialSdk> social;
  std::shared_ptr<StoreReview> storeReview;
  std::shared_ptr<Browser> browser;
};

// How the desktop advert network answers, so that scripted runs and bots can reach rewards or
// test the game without them.
enum class DesktopAdsMode {
  Earn,  // adverts load; a window shows the house advert, headless runs grant the reward
  Fail,  // adverts load but every show fails to display
  None,  // nothing ever loads
};

// The desktop backends: house adverts in the window (UI toolkit) or, headless, a reward for
// every show one frame later; attribution and analytics written to events.jsonl in `storage`
// (which must outlive them); the browser through SDL, or only the log when headless.
// `presenter` replaces the house advert's presenter (tests).
Services MakeDesktopServices(Storage& storage, bool headless,
                             DesktopAdsMode ads = DesktopAdsMode::Earn,
                             std::shared_ptr<AdPresenter> presenter = nullptr);

}  // namespace engine
