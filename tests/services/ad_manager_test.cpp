/*
 * Tests how AdManager loads and shows rewarded adverts, using fake SDKs. A request carries a
 * placement, a reward action and a failure action, each action tied to an object in the scene; the
 * fake answers on a later frame, or when a test calls FinishShow. Most tests run the whole game
 * through the harness, while the retry tests run the manager alone so that long waits pass
 * quickly. Together they fix which action runs for each ending, when the next load is asked for,
 * and where the revenue of an impression is sent.
 */
#include "services/ad_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/sdk_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/sdk_system.h"
#include "services/analytics.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test_support::AdMediationFake;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The scene component that made an offer.
class Offer : public engine::Component {};

class AdManagerTest : public ::testing::Test {
 protected:
  // The game scene with the ad SDK initialised and a rewarded advert loaded.
  void BootWithAdvertReady() {
    harness_.Boot();
    harness_.Step(3);
    // ASSERT_TRUE needs a function that returns void. On failure it leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(ads().IsRewardedReady(Unit()));
  }

  AdMediationFake& ads() { return *harness_.services().ads; }
  static std::string Unit() { return SDKSettings::Settings->AndroidRewardedAdUnitId; }

  // An action owned by an object of the loaded scene, counting its runs.
  AdAction Counting(int& runs) {
    // The owner belongs to the loaded scene, so a scene reload destroys it, which the late-reward
    // test relies on.
    Offer& offer = engine::CreateGameObject("Offer").AddComponent<Offer>();
    // The counter is captured by reference, so the caller's variable must live as long as the
    // action may still run.
    return {&offer, [&runs] { ++runs; }};
  }

  void Request(const std::string& placement, int& rewards, int& failures) {
    AdManager::Instance().ShowRewardedAd(placement, Counting(rewards), Counting(failures));
  }

  test_support::GameHarness harness_;
};

TEST_F(AdManagerTest, StartsWithTheSettingsKeyAndKeepsAnAdvertLoaded) {
  BootWithAdvertReady();
  EXPECT_EQ(ads().sdkKey, SDKSettings::Settings->AdSdkKey);
  EXPECT_EQ(ads().initialiseCalls, 1);
  EXPECT_THAT(ads().loads, ElementsAre(Unit()));
  EXPECT_NE(engine::FindObjectOfType<AdManager>(), nullptr);
}

// One way for a show to end, with the number of times each action is expected to run.
struct ShowCase {
  const char* name;
  AdMediationFake::ShowAnswer answer;
  int rewards;
  int failures;
};

class AdManagerShowTest : public AdManagerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdManagerShowTest, PaysOnlyWhenTheSdkReportsTheRewardEarned) {
  BootWithAdvertReady();
  ads().showAnswer = GetParam().answer;
  int rewards = 0;
  int failures = 0;
  Request(placements::kRevive, rewards, failures);
  EXPECT_EQ(rewards + failures, 0) << "the SDK answers later, never inside the request";
  harness_.Step(2);
  EXPECT_EQ(rewards, GetParam().rewards);
  EXPECT_EQ(failures, GetParam().failures);
  EXPECT_EQ(AdManager::Instance().rvPlacement(), placements::kRevive);
  EXPECT_THAT(ads().loads, SizeIs(2)) << "the next advert is loaded at once";
}

// ClosedEarly expects neither action: leaving the advert early earns nothing, but it is not a
// display failure either. The names become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, AdManagerShowTest,
    ::testing::Values(ShowCase{"WatchedThrough", AdMediationFake::ShowAnswer::WatchedThrough, 1, 0},
                      ShowCase{"ClosedEarly", AdMediationFake::ShowAnswer::ClosedEarly, 0, 0},
                      ShowCase{"DisplayFailed", AdMediationFake::ShowAnswer::DisplayFailed, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, WithNoAdvertReadyARequestDoesNothing) {
  // Set before Boot, because the first advert is already asked for while the game starts. The
  // request then runs neither action, not even the failure one.
  harness_.services().ads->loadAnswer = AdMediationFake::LoadAnswer::None;
  harness_.Boot();
  harness_.Step(3);
  int rewards = 0;
  int failures = 0;
  Request("upgrade", rewards, failures);
  harness_.Step(3);
  EXPECT_THAT(ads().shows, IsEmpty());
  EXPECT_EQ(rewards + failures, 0);
}

TEST_F(AdManagerTest, TwoRequestsBeforeTheFirstClosesRunOnlyTheSecondsReward) {
  BootWithAdvertReady();
  // With no automatic answer the advert stays open until FinishShow, which leaves room for a
  // second request.
  ads().showAnswer = AdMediationFake::ShowAnswer::None;
  int firstRewards = 0;
  int secondRewards = 0;
  int failures = 0;
  Request(placements::kCurrencyIncrease, firstRewards, failures);
  Request(placements::kUnlockIncrease, secondRewards, failures);
  harness_.Step();
  // There is one ending for two requests. The second request replaced the actions of the first, so
  // only its reward runs.
  ads().FinishShow(Unit(), "", engine::AdvertEnding::WatchedThrough);
  EXPECT_EQ(firstRewards, 0);
  EXPECT_EQ(secondRewards, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(AdManager::Instance().rvPlacement(), placements::kUnlockIncrease);
}

TEST_F(AdManagerTest, ARewardIsPaidOnce) {
  BootWithAdvertReady();
  ads().showAnswer = AdMediationFake::ShowAnswer::None;
  int rewards = 0;
  int failures = 0;
  Request("powerUp", rewards, failures);
  ads().FinishShow(Unit(), "", engine::AdvertEnding::WatchedThrough);
  // The SDK reports the same advert again, but the reward action was used up by the first report.
  ads().FinishShow(Unit(), "", engine::AdvertEnding::WatchedThrough);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, ALateRewardAfterASceneReloadCallsNothingAndTheManagerSurvives) {
  BootWithAdvertReady();
  AdManager* manager = &AdManager::Instance();
  ads().showAnswer = AdMediationFake::ShowAnswer::None;
  int rewards = 0;
  int failures = 0;
  Request("Revive", rewards, failures);
  // Loading the scene again destroys the objects that own both actions while the advert is still
  // open.
  harness_.engine().scenes().LoadAsync("GameScene");
  ASSERT_TRUE(harness_.StepUntil([&] { return !harness_.engine().scenes().loading(); }));
  harness_.Step();

  ads().FinishShow(Unit(), "", engine::AdvertEnding::WatchedThrough);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 0);
  // The same address shows that the manager was carried over the reload and not created anew.
  EXPECT_EQ(&AdManager::Instance(), manager);
  // The count follows the SDK's report, so it rises even though the reward action no longer has an
  // owner.
  EXPECT_EQ(Analytics::Data.RewardedWatched, 1) << "the SDK still paid for the advert";
}

// The manager alone in an empty scene with the recording SDKs: minutes of game time pass fast.
class AdManagerRetryTest : public ::testing::Test {
 protected:
  // The order matters: the unit id, the failing answer and the subscription must be in place
  // before the manager starts, or the first load could use the wrong unit or fail without its time
  // being noted.
  AdManagerRetryTest() {
    engine_.AddSystem<engine::SdkSystem>(fakes_.services, engine_.time());
    engine_.scenes().Register("Empty", [](engine::Scene&) {});
    engine_.scenes().Load("Empty");
    SDKSettings settings;
    settings.AndroidRewardedAdUnitId = kUnit;
    SDKSettings::Settings = settings;
    fakes_.ads->loadAnswer = AdMediationFake::LoadAnswer::Failed;
    failures_ = fakes_.ads->rewardedLoadFailed.Subscribe(
        [this](std::string, engine::AdError) { failedAt_.push_back(now()); });
    AdManager::InitializeAfterLoad();
  }
  // Members are destroyed in reverse order, so fakes_ goes before engine_. Shutting the scenes
  // down here removes their components while the fakes still exist.
  ~AdManagerRetryTest() override { engine_.scenes().Shutdown(); }

  double now() { return engine_.time().timeSeconds(); }
  // Frames until the next load is asked for; the game time it waited since the last failure
  // before it (the fake may answer it within the same frame).
  double WaitForTheNextLoad() {
    const std::size_t loads = fakes_.ads->loads.size();
    // Read before the loop, because a new load may fail within the same frame and add its own time
    // to the list.
    const double lastFailure = failedAt_.empty() ? now() : failedAt_.back();
    // At 60 frames a second this gives up after 70 s, just beyond the longest delay of 64 s, so a
    // retry that never comes fails the test instead of hanging it.
    for (int frame = 0; frame < 70 * 60 && fakes_.ads->loads.size() == loads; ++frame) {
      engine_.Tick(kFrame);
    }
    return now() - lastFailure;
  }

  static constexpr const char* kUnit = "rewarded-unit";
  static constexpr double kFrame = 1.0 / 60.0;
  engine::Engine engine_;
  test_support::RecordingServices fakes_ = test_support::MakeRecordingServices();
  std::vector<double> failedAt_;
  engine::Subscription failures_;
};

TEST_F(AdManagerRetryTest, FailedLoadsAreRetriedAfterGrowingDelaysOfGameTime) {
  WaitForTheNextLoad();  // the first load, once the SDK has initialised
  std::vector<long> delays;
  // Rounding absorbs the fraction of a second by which a retry waits for the next frame.
  for (int retry = 0; retry < 7; ++retry) delays.push_back(std::lround(WaitForTheNextLoad()));
  // The delay doubles from 2 s up to 64 s and then stays there, which is why seven retries are
  // measured.
  EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64));

  // A load that works starts the count again: the next failure waits 2 s.
  fakes_.ads->loadAnswer = AdMediationFake::LoadAnswer::Loaded;
  // Waits out the 64 s delay still pending from the last failure; the load it ends with is the one
  // that works.
  WaitForTheNextLoad();
  engine_.Tick(kFrame);
  EXPECT_EQ(AdManager::Instance().rvRetryAttempt(), 0);
  // The loaded advert is taken away and a failure reported by hand. That failure adds a new time
  // to failedAt_, from which the wait below is measured.
  fakes_.ads->SetReady(kUnit, false);
  fakes_.ads->loadAnswer = AdMediationFake::LoadAnswer::Failed;
  fakes_.ads->FailLoad(kUnit, {});
  EXPECT_EQ(std::lround(WaitForTheNextLoad()), 2);
}

TEST_F(AdManagerRetryTest, RetriesWaitWhileTheGameIsPaused) {
  WaitForTheNextLoad();
  engine_.Tick(kFrame);
  ASSERT_EQ(failedAt_.size(), 1u);
  engine_.time().SetTimeScale(0);
  // Five seconds of frames would be more than enough for the first delay of 2 s, but at time scale
  // 0 no game time passes.
  for (int frame = 0; frame < 5 * 60; ++frame) engine_.Tick(kFrame);
  EXPECT_EQ(fakes_.ads->loads.size(), 1u);
  engine_.time().SetTimeScale(1);
  // The wait is measured in game time, so the pause adds nothing and the full 2 s are still seen.
  EXPECT_EQ(std::lround(WaitForTheNextLoad()), 2);
}

TEST_F(AdManagerTest, ImpressionRevenueGoesToAttributionAndToAnalyticsOnceItIsReady) {
  BootWithAdvertReady();
  int rewards = 0;
  int failures = 0;
  // This advert is shown before analytics has its dependency answer, and the second one after it.
  // Attribution gets both, analytics only the second.
  Request("pvpDuel", rewards, failures);
  harness_.Step(2);
  harness_.services().analytics->AnswerDependencyChecks(engine::DependencyStatus::Available);
  Request("pvpDuel", rewards, failures);
  harness_.Step(2);

  const auto& revenues = harness_.services().attribution->revenues;
  ASSERT_THAT(revenues, SizeIs(2));
  EXPECT_EQ(revenues[0].source, engine::kAttributionMediationSource);
  EXPECT_DOUBLE_EQ(revenues[0].revenue, ads().revenuePerImpression);
  EXPECT_EQ(revenues[0].currency, "USD");
  EXPECT_EQ(revenues[0].network, AdMediationFake::kNetworkName);
  EXPECT_EQ(revenues[0].adUnit, Unit());

  std::vector<std::string> impressions;
  for (const auto& event : harness_.services().analytics->events) {
    // The recorder also holds the game's other events, which are skipped.
    if (event.name != "ad_impression") continue;
    std::vector<std::string> names;
    for (const auto& parameter : event.parameters) names.push_back(parameter.name);
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                   "currency"));
    // The indexes follow the order of names checked above: 1 is the source, 4 the value and 5 the
    // currency. std::get throws if a value was sent as another type.
    EXPECT_EQ(std::get<double>(event.parameters[4].value), ads().revenuePerImpression);
    EXPECT_EQ(std::get<std::string>(event.parameters[5].value), "USD");
    impressions.push_back(std::get<std::string>(event.parameters[1].value));
  }
  EXPECT_THAT(impressions, ElementsAre(AdMediationFake::kNetworkName))
      << "only the impression after the analytics SDK was ready";
}

}  // namespace
}  // namespace game
