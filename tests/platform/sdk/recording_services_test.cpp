/*
 * Exercises the fakes that stand in for the platform services and checks that they record calls
 * and give scripted answers. A test sets the answer, makes the call, and then steps the scheduler
 * shared by the fakes, because most answers arrive in the next step and not during the call.
 * Analytics dependency checks are the exception: they wait until the test answers them. FailLoad
 * and FinishLoad also raise their events at once, without a step.
 */
#include "support/fakes/recording_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ad_event_recorder.h"

namespace engine {
namespace {

using test_support::AdMediationFake;
using test_support::AnalyticsFake;
using test_support::MakeRecordingServices;
using test_support::RecordingServices;
using test_support::SocialSdkFake;
using test_support::StoreReviewFake;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUnit = "unit";

class RecordingServicesTest : public ::testing::Test {
 protected:
  // Game time and real time advance by the same sixtieth of a second, as in a frame that is not
  // paused.
  void Step() { fakes_.services.scheduler->Step(1.0 / 60.0, 1.0 / 60.0); }

  RecordingServices fakes_ = MakeRecordingServices();
  // The reference and the recorder both rely on fakes_, so they are declared after it; members are
  // built in this order and destroyed in reverse.
  AdMediationFake& ads_ = *fakes_.ads;
  test_support::AdEventRecorder recorder_{ads_};
};

TEST_F(RecordingServicesTest, ServicesAreTheFakesThemselves) {
  const Services& services = fakes_.services;
  // Comparing addresses proves that scripting a fake affects the very object that code reaches
  // through Services.
  EXPECT_EQ(services.ads.get(), fakes_.ads.get());
  EXPECT_EQ(services.attribution.get(), fakes_.attribution.get());
  EXPECT_EQ(services.analytics.get(), fakes_.analytics.get());
  EXPECT_EQ(services.social.get(), fakes_.social.get());
  EXPECT_EQ(services.storeReview.get(), fakes_.storeReview.get());
  EXPECT_EQ(services.browser.get(), fakes_.browser.get());
}

TEST_F(RecordingServicesTest, AdFakeRecordsCallsAndAnswersAsScriptedInTheNextStep) {
  ads_.configurationOnInitialise.consentRegion = ConsentRegion::ConsentRequired;
  ads_.SetSdkKey("key");
  ads_.Initialise();
  // The load is asked for before initialisation has been answered. One step delivers both answers,
  // in the order of the calls.
  ads_.LoadRewarded(kUnit);
  EXPECT_THAT(recorder_.events, IsEmpty());
  Step();
  EXPECT_THAT(recorder_.events, ElementsAre("initialised", "loaded:unit"));
  EXPECT_EQ(ads_.configuration()->consentRegion, ConsentRegion::ConsentRequired);

  ads_.ShowRewarded(kUnit, "pvpDuel");
  // Asking for the show uses up the loaded advert at once, before the step raises any event.
  EXPECT_FALSE(ads_.IsRewardedReady(kUnit));
  Step();
  // Revenue comes first, then the reward, then hidden. Code that waits for hidden can therefore
  // rely on the reward having been raised already.
  EXPECT_THAT(recorder_.events, ElementsAre("initialised", "loaded:unit", "revenue:unit",
                                            "reward:unit", "hidden:unit"));
  EXPECT_EQ(recorder_.impressions.at(0).placement, "pvpDuel");
  EXPECT_EQ(ads_.sdkKey, "key");
  EXPECT_EQ(ads_.initialiseCalls, 1);
  EXPECT_THAT(ads_.loads, ElementsAre(kUnit));
  ASSERT_EQ(ads_.shows.size(), 1u);
  EXPECT_EQ(ads_.shows[0].placement, "pvpDuel");
}

TEST_F(RecordingServicesTest, AdFakeScriptedShowAnswers) {
  using Answer = AdMediationFake::ShowAnswer;
  struct Case {
    Answer answer;
    std::vector<std::string> events;
  };
  // Closing early still earns revenue but gives no reward. A failed display raises neither revenue
  // nor hidden, and None leaves the show unanswered.
  const Case cases[] = {
      {Answer::WatchedThrough, {"revenue:unit", "reward:unit", "hidden:unit"}},
      {Answer::ClosedEarly, {"revenue:unit", "hidden:unit"}},
      {Answer::DisplayFailed, {"displayFailed:unit"}},
      {Answer::None, {}},
  };
  for (const Case& test : cases) {
    // Each show uses up readiness, so it is set again for every case; SetReady does this without a
    // load or its event.
    ads_.SetReady(kUnit, true);
    ads_.showAnswer = test.answer;
    recorder_.events.clear();
    ads_.ShowRewarded(kUnit, "upgrade");
    Step();
    EXPECT_EQ(recorder_.events, test.events);
  }
  // The last case left the script at None, so the failure below comes from the missing advert and
  // not from the script. Clearing the events after the call also shows that the failure is raised
  // in the step: raised earlier, it would be wiped here.
  ads_.ShowRewarded(kUnit, "upgrade");  // not ready
  recorder_.events.clear();
  Step();
  EXPECT_THAT(recorder_.events, ElementsAre("displayFailed:unit"));
}

TEST_F(RecordingServicesTest, AdFakeRaisesOnDemandAndCompletesTheConsentFlow) {
  // With no scripted answer the load stays silent, so the events that follow come from the
  // explicit calls alone.
  ads_.loadAnswer = AdMediationFake::LoadAnswer::None;
  ads_.LoadRewarded(kUnit);
  Step();
  EXPECT_THAT(recorder_.events, IsEmpty());
  // Neither call checks for a pending request in a way that stops the other: a failure can be
  // followed by a success for the same unit, and the unit ends up ready.
  ads_.FailLoad(kUnit, {3, "timeout"});
  ads_.FinishLoad(kUnit);
  EXPECT_THAT(recorder_.events, ElementsAre("loadFailed:unit", "loaded:unit"));
  EXPECT_TRUE(ads_.IsRewardedReady(kUnit));

  ads_.consentFlowError = AdError{5, "no form"};
  std::optional<AdError> reported;
  // The callback writes to a local by reference and runs in the step below, while that local is
  // still alive.
  ads_.ShowConsentFlowForExistingUser([&](std::optional<AdError> error) { reported = error; });
  ads_.ShowMediationTestScreen();
  Step();
  ASSERT_TRUE(reported);
  EXPECT_EQ(reported->code, 5);
  EXPECT_EQ(ads_.consentFlowRequests, 1);
  EXPECT_EQ(ads_.testScreenRequests, 1);
}

TEST_F(RecordingServicesTest, AttributionAndAnalyticsFakesRecord) {
  fakes_.attribution->Configure({.appToken = "app", .production = false});
  fakes_.attribution->Start();
  fakes_.attribution->TrackEvent("tok");
  fakes_.attribution->TrackAdRevenue({.source = "src", .revenue = 1.5});
  EXPECT_FALSE(fakes_.attribution->config->production);
  EXPECT_EQ(fakes_.attribution->starts, 1);
  EXPECT_THAT(fakes_.attribution->eventTokens, ElementsAre("tok"));
  EXPECT_EQ(fakes_.attribution->revenues.at(0).revenue, 1.5);

  fakes_.analytics->LogEvent("plain");
  fakes_.analytics->LogEvent("with", {{"value", 2.0}});
  ASSERT_EQ(fakes_.analytics->events.size(), 2u);
  EXPECT_EQ(fakes_.analytics->events[1].name, "with");
  // Parameter values are a variant, so std::get<double> also checks that 2.0 was kept as a double
  // and would throw otherwise.
  EXPECT_EQ(std::get<double>(fakes_.analytics->events[1].parameters.at(0).value), 2.0);
}

TEST_F(RecordingServicesTest, AnalyticsFakeAnswersChecksWhenAndWhereTheTestSays) {
  AnalyticsFake& analytics = *fakes_.analytics;
  // The callback runs on a worker thread, so the flag is atomic. The plain answeredOn is read only
  // after the answering call has returned, which relies on that call waiting for its thread.
  std::atomic<bool> available = false;
  std::thread::id answeredOn;
  analytics.CheckAndFixDependencies([&](DependencyStatus status) {
    answeredOn = std::this_thread::get_id();
    available = status == DependencyStatus::Available;
  });
  EXPECT_EQ(analytics.dependencyChecks, 1);
  EXPECT_FALSE(available);
  analytics.AnswerDependencyChecksFromWorkerThread(DependencyStatus::Available);
  EXPECT_TRUE(available);
  EXPECT_NE(answeredOn, std::this_thread::get_id());

  // A second run of the callback would set the flag to false, because this status is not
  // Available. The flag staying true shows that the check was dropped after its first answer.
  analytics.AnswerDependencyChecks(DependencyStatus::UnavailableOther);
  EXPECT_TRUE(available) << "a check is answered once";
}

TEST_F(RecordingServicesTest, SocialFakeInitialisesInTheNextStepAsScripted) {
  SocialSdkFake& social = *fakes_.social;
  // Failure goes first, since a success would leave the fake initialised and hide a wrong result.
  // The callback runs in both rounds, so callers have to ask IsInitialised() for the outcome.
  for (bool succeeds : {false, true}) {
    social.initialisesSuccessfully = succeeds;
    bool done = false;
    social.Initialise([&] { done = true; });
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(social.IsInitialised(), succeeds);
  }
  social.ActivateApp();
  EXPECT_EQ(social.initialiseCalls, 2);
  EXPECT_EQ(social.activations, 1);
}

TEST_F(RecordingServicesTest, StoreReviewFakeReportsTheScriptedErrors) {
  StoreReviewFake& review = *fakes_.storeReview;
  review.requestError = "PlayStoreNotFound";
  auto refused = review.RequestReviewFlow();
  // The request is an object to be polled: it reports running until a step settles it, then either
  // an error name or a ticket.
  EXPECT_FALSE(refused->isDone());
  EXPECT_EQ(refused->Describe(), "running");
  Step();
  EXPECT_TRUE(refused->isDone());
  EXPECT_EQ(refused->errorName(), "PlayStoreNotFound");
  EXPECT_EQ(refused->Describe(), "failed: PlayStoreNotFound");
  EXPECT_FALSE(refused->ticket());

  // With the request error cleared the second request gets its ticket, so the failure seen later
  // can only come from the launch.
  review.requestError.clear();
  review.launchError = "Internal";
  auto granted = review.RequestReviewFlow();
  Step();
  ASSERT_TRUE(granted->ticket());
  EXPECT_EQ(granted->Describe(), "done");
  auto launch = review.LaunchReviewFlow(*granted->ticket());
  Step();
  EXPECT_EQ(launch->errorName(), "Internal");
  EXPECT_EQ(review.requests, 2);
  ASSERT_EQ(review.launches.size(), 1u);
  // The recorded launch carries the id of the granted ticket, which ties it to the request that
  // produced it.
  EXPECT_EQ(review.launches[0].id, granted->ticket()->id);
}

}  // namespace
}  // namespace engine
