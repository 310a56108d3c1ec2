#include "platform/sdk/services.h"

#include "platform/sdk/desktop_ad_mediation.h"
#include "platform/sdk/desktop_analytics.h"
#include "platform/sdk/desktop_attribution.h"
#include "platform/sdk/desktop_browsers.h"
#include "platform/sdk/desktop_social_sdk.h"
#include "platform/sdk/desktop_store_review.h"
#include "platform/sdk/headless_ad_presenter.h"

namespace engine {

Services MakeDesktopServices(Storage& storage, bool headless,
                             std::shared_ptr<AdPresenter> presenter) {
  Services services;
  services.scheduler = std::make_shared<SdkScheduler>();
  SdkScheduler& scheduler = *services.scheduler;
  if (!presenter) presenter = std::make_shared<HeadlessAdPresenter>(scheduler);
  auto events = std::make_shared<EventLog>(storage);
  services.ads = std::make_shared<DesktopAdMediation>(scheduler, std::move(presenter));
  services.attribution = std::make_shared<DesktopAttribution>(events);
  services.analytics = std::make_shared<DesktopAnalytics>(events);
  services.social = std::make_shared<DesktopSocialSdk>(scheduler);
  services.storeReview = std::make_shared<DesktopStoreReview>(scheduler);
  if (headless) {
    services.browser = std::make_shared<HeadlessBrowser>();
  } else {
    services.browser = std::make_shared<SdlBrowser>();
  }
  return services;
}

}  // namespace engine
