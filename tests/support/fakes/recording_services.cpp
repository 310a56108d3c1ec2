/*
 * Builds one set of fakes whose delayed replies all go through a single scheduler.
 */
#include "support/fakes/recording_services.h"

namespace test_support {

RecordingServices MakeRecordingServices() {
  auto scheduler = std::make_shared<engine::SdkScheduler>();
  // Services stays empty here because it needs the fakes, which are created in this same
  // initialiser.
  RecordingServices fakes{
      .services = {},
      .ads = std::make_shared<AdMediationFake>(*scheduler),
      .attribution = std::make_shared<AttributionFake>(),
      .analytics = std::make_shared<AnalyticsFake>(),
      .social = std::make_shared<SocialSdkFake>(*scheduler),
      .storeReview = std::make_shared<StoreReviewFake>(*scheduler),
      .browser = std::make_shared<BrowserFake>(),
  };
  // Shares ownership, so game and test see the same objects.
  fakes.services = {scheduler,    fakes.ads,         fakes.attribution, fakes.analytics,
                    fakes.social, fakes.storeReview, fakes.browser};
  return fakes;
}

}  // namespace test_support
