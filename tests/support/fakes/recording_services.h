#pragma once

#include <memory>

#include "platform/sdk/services.h"
#include "support/fakes/ad_mediation_fake.h"
#include "support/fakes/analytics_fake.h"
#include "support/fakes/attribution_fake.h"
#include "support/fakes/browser_fake.h"
#include "support/fakes/social_sdk_fake.h"
#include "support/fakes/store_review_fake.h"

namespace test_support {

// The recording fakes, reachable by their own types for scripting and reading, and the same
// objects as the Services the game is given.
struct RecordingServices {
  engine::Services services;
  std::shared_ptr<AdMediationFake> ads;
  std::shared_ptr<AttributionFake> attribution;
  std::shared_ptr<AnalyticsFake> analytics;
  std::shared_ptr<SocialSdkFake> social;
  std::shared_ptr<StoreReviewFake> storeReview;
  std::shared_ptr<BrowserFake> browser;
};

RecordingServices MakeRecordingServices();

}  // namespace test_support
