#include "platform/sdk/services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_event_recorder.h"
#include "platform/sdk/sdk_system.h"
#include "platform/storage/storage_fixture.h"

namespace engine {
namespace {

using ServicesTest = test_support::StorageFixture;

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

struct AdsModeCase {
  const char* name;
  DesktopAdsMode mode;
  std::vector<std::string> events;  // what a load and a show raise, in order
};

class HeadlessAdsModeTest : public test_support::StorageFixture,
                            public ::testing::WithParamInterface<AdsModeCase> {};

// Headless, an advert loads in the next frame and a show answers in the frame after it was
// asked for, so scripted runs reach rewards; the modes make the network fail instead.
TEST_P(HeadlessAdsModeTest, AnswersEachRequestOneFrameLater) {
  Engine engine;
  Services services = MakeDesktopServices(storage_, /*headless=*/true, GetParam().mode);
  engine.AddSystem<SdkSystem>(services, engine.time());
  test_support::AdEventRecorder recorder(*services.ads);
  services.ads->SetSdkKey("key");
  services.ads->Initialise();
  engine.Tick(1.0 / 60.0);
  services.ads->LoadRewarded("unit");
  engine.Tick(1.0 / 60.0);
  if (services.ads->IsRewardedReady("unit")) {
    services.ads->ShowRewarded("unit", "Revive");
    engine.Tick(1.0 / 60.0);
  }
  EXPECT_EQ(recorder.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HeadlessAdsModeTest,
    ::testing::Values(
        AdsModeCase{"Earn",
                    DesktopAdsMode::Earn,
                    {"initialised", "loaded:unit", "revenue:unit", "reward:unit", "hidden:unit"}},
        AdsModeCase{
            "Fail", DesktopAdsMode::Fail, {"initialised", "loaded:unit", "displayFailed:unit"}},
        AdsModeCase{"None", DesktopAdsMode::None, {"initialised", "loadFailed:unit"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
