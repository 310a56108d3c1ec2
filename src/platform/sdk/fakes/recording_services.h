#pragma once

#include <memory>

#include "platform/sdk/fakes/ad_mediation_fake.h"
#include "platform/sdk/fakes/analytics_fake.h"
#include "platform/sdk/fakes/attribution_fake.h"
#include "platform/sdk/fakes/browser_fake.h"
#include "platform/sdk/fakes/social_sdk_fake.h"
#include "platform/sdk/fakes/store_review_fake.h"
#include "platform/sdk/services.h"

namespace engine {

// The recording fakes, reachable by their own types for scripting and reading, and the same
// objects as the Services the game is given.
struct RecordingServices {
  Services services;
  std::shared_ptr<AdMediationFake> ads;
  std::shared_ptr<AttributionFake> attribution;
  std::shared_ptr<AnalyticsFake> analytics;
  std::shared_ptr<SocialSdkFake> social;
  std::shared_ptr<StoreReviewFake> storeReview;
  std::shared_ptr<BrowserFake> browser;
};

RecordingServices MakeRecordingServices();

}  // namespace engine
