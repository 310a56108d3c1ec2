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
// adds an SdkSystem for `scheduler`, through which the services answer.
struct Services {
  std::shared_ptr<SdkScheduler> scheduler;  // first: outlives the backends that queue on it
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<SocialSdk> social;
  std::shared_ptr<StoreReview> storeReview;
  std::shared_ptr<Browser> browser;
};

// The desktop backends: house adverts shown by `presenter` (the headless one when none is
// given), attribution and analytics written to events.jsonl in `storage` (which must outlive
// them), and the browser through SDL, or only the log when headless.
Services MakeDesktopServices(Storage& storage, bool headless,
                             std::shared_ptr<AdPresenter> presenter = nullptr);

}  // namespace engine
