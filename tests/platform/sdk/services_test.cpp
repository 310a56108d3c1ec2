#include "platform/sdk/services.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/sdk/sdk_system.h"
#include "platform/storage/storage_fixture.h"

namespace engine {
namespace {

using ServicesTest = testing_support::StorageFixture;

// The desktop set answers through the engine's frames once an SdkSystem steps it.
TEST_F(ServicesTest, DesktopServicesAnswerThroughTheFrameLoop) {
  Engine engine;
  Services services = MakeDesktopServices(storage_, /*headless=*/true);
  engine.AddSystem<SdkSystem>(services, engine.time());

  bool social = false;
  services.social->Initialise([&] { social = true; });
  auto review = services.storeReview->RequestReviewFlow();
  bool adverts = false;
  Subscription ready =
      services.ads->initialised.Subscribe([&](AdSdkConfiguration) { adverts = true; });
  services.ads->Initialise();
  EXPECT_FALSE(social || adverts || review->isDone());

  engine.Tick(1.0 / 60.0);
  EXPECT_TRUE(social);
  EXPECT_TRUE(adverts);
  EXPECT_TRUE(review->isDone());
  EXPECT_FALSE(review->failed());
  EXPECT_TRUE(services.social->IsInitialised());
  EXPECT_TRUE(services.browser->Open("https://example.com"));
}

}  // namespace
}  // namespace engine
