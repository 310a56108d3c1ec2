/*
 * Builds the desktop set of SDK services around one shared scheduler. The headless flag and the
 * advert mode are first turned into network settings, then each backend is created and stored
 * behind its interface. The advert, social and review backends take the scheduler, while
 * attribution and analytics write to one shared event log.
 */
#include "platform/sdk/services.h"

#include "platform/sdk/desktop_ad_mediation.h"
#include "platform/sdk/desktop_analytics.h"
#include "platform/sdk/desktop_attribution.h"
#include "platform/sdk/desktop_browsers.h"
#include "platform/sdk/desktop_social_sdk.h"
#include "platform/sdk/desktop_store_review.h"
#include "platform/sdk/headless_ad_presenter.h"
#include "platform/sdk/house_advert_presenter.h"

namespace engine {
namespace {

DesktopAdNetworkSettings AdNetworkSettings(bool headless, DesktopAdsMode mode) {
  DesktopAdNetworkSettings settings;
  if (headless) {
    // Scripted runs and bots reach a reward a frame after asking, as often as they ask.
    settings.loadSeconds = 0.0;
    settings.advertSeconds = 0.0;
  }
  // Applied after the headless timings, so the mode holds there too: a headless run with None
  // still has a fill rate of 0.
  settings.failsEveryDisplay = mode == DesktopAdsMode::Fail;
  if (mode == DesktopAdsMode::None) settings.fillRate = 0.0;
  return settings;
}

}  // namespace

Services MakeDesktopServices(Storage& storage, bool headless, DesktopAdsMode ads,
                             std::shared_ptr<AdPresenter> presenter) {
  Services services;
  services.scheduler = std::make_shared<SdkScheduler>();
  // The reference outlives `services` being returned, since it names the object that the shared
  // pointers own.
  SdkScheduler& scheduler = *services.scheduler;
  // A presenter passed in wins even in a headless run; the house advert is left for windowed runs
  // without one.
  if (!presenter && headless) presenter = std::make_shared<HeadlessAdPresenter>(scheduler);
  if (!presenter) presenter = std::make_shared<HouseAdvertPresenter>();
  auto events = std::make_shared<EventLog>(storage);
  services.ads = std::make_shared<DesktopAdMediation>(scheduler, std::move(presenter),
                                                      AdNetworkSettings(headless, ads));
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
