/*
 * Runs DesktopAdMediation against a scheduler stepped by hand and compares the events it raises,
 * and their order, with what each scenario expects. Calls such as Initialise, LoadRewarded and
 * ShowRewarded answer nothing on the spot; their results arrive as events during later scheduler
 * steps, so tests call, then Run(), then look at the recorder. No real waiting is involved, since
 * a step is simply told how much game time and real time has passed.
 */
#include "platform/sdk/desktop_ad_mediation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/sdk/ad_event_recorder.h"
#include "platform/sdk/headless_ad_presenter.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUnit = "rewarded-unit";
constexpr double kFrame = 1.0 / 60.0;

// A test body starts with the SDK initialised and the recorder emptied of that event. Tests about
// the time before initialising, or needing their own presenter or fill rate, build another
// DesktopAdMediation on the same scheduler.
class DesktopAdMediationTest : public ::testing::Test {
 protected:
  DesktopAdMediationTest() {
    ads_.SetSdkKey("secret-sdk-key");
    ads_.Initialise();
    Run(kFrame);
    recorder_.events.clear();
  }

  // Frames of 1/60 s at time scale 1 (or 0 when paused) until `seconds` of real time pass.
  void Run(double seconds, bool paused = false) {
    // The small tolerance keeps rounding in the sum from adding a frame: Run(kFrame) makes exactly
    // one step.
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += kFrame) {
      // Pausing zeroes only the game time; real time goes on, which separates work that waits for
      // the game from work that does not.
      scheduler_.Step(paused ? 0.0 : kFrame, kFrame);
    }
  }
  // Loads, and returns what the load answered.
  std::string LoadOnce() {
    // Emptied first, so that the last event can't be left over from an earlier load. One frame
    // beyond the load time makes sure the answer has come.
    recorder_.events.clear();
    ads_.LoadRewarded(kUnit);
    Run(settings_.loadSeconds + kFrame);
    return recorder_.events.empty() ? "nothing" : recorder_.events.back();
  }
  void LoadAndShow() {
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
    // function to return void.
    ASSERT_EQ(LoadOnce(), std::string("loaded:") + kUnit);
    recorder_.events.clear();
    ads_.ShowRewarded(kUnit, "Revive");
  }

  // The order of these members matters: the presenter and the mediation are built on the
  // scheduler, and the recorder subscribes to the mediation, so each must be declared after what
  // it uses. Destruction runs the other way round.
  SdkScheduler scheduler_;
  std::shared_ptr<HeadlessAdPresenter> presenter_ =
      std::make_shared<HeadlessAdPresenter>(scheduler_);
  DesktopAdNetworkSettings settings_;
  DesktopAdMediation ads_{scheduler_, presenter_, settings_};
  test_support::AdEventRecorder recorder_{ads_};
};

TEST_F(DesktopAdMediationTest, InitialisesInTheNextStepWithTheSetRegion) {
  DesktopAdMediation ads(scheduler_, presenter_);
  test_support::AdEventRecorder recorder(ads);
  ads.SetConsentRegion(ConsentRegion::ConsentRequired);
  ads.Initialise();
  EXPECT_THAT(recorder.events, IsEmpty());
  EXPECT_FALSE(ads.configuration());

  // A step of zero length is enough, since initialising waits for the next step and not for time
  // to pass.
  scheduler_.Step(0.0, 0.0);
  EXPECT_THAT(recorder.events, ElementsAre("initialised"));
  ASSERT_TRUE(ads.configuration());
  EXPECT_EQ(ads.configuration()->consentRegion, ConsentRegion::ConsentRequired);
}

TEST_F(DesktopAdMediationTest, NeverLogsTheSdkKey) {
  LogCapture log;
  // The fixture set its key before this capture existed, so a new instance is given one while the
  // log is being recorded.
  DesktopAdMediation ads(scheduler_, presenter_);
  ads.SetSdkKey("secret-sdk-key");
  EXPECT_TRUE(log.Contains("SDK key set"));
  EXPECT_FALSE(log.Contains("secret-sdk-key"));
}

TEST_F(DesktopAdMediationTest, WatchedAdvertRaisesRevenueRewardAndHiddenInOrder) {
  ASSERT_FALSE(ads_.IsRewardedReady(kUnit));
  ads_.LoadRewarded(kUnit);
  EXPECT_FALSE(ads_.IsRewardedReady(kUnit)) << "loads take game time";
  Run(settings_.loadSeconds + kFrame);
  EXPECT_THAT(recorder_.events, ElementsAre("loaded:rewarded-unit"));
  ASSERT_TRUE(ads_.IsRewardedReady(kUnit));

  ads_.ShowRewarded(kUnit, "Revive");
  EXPECT_FALSE(ads_.IsRewardedReady(kUnit)) << "a shown advert is used up";
  // Stops 0.1 s short of the end; the next 0.2 s carry it over, so the three closing events must
  // all fall in that window.
  Run(settings_.advertSeconds - 0.1);
  EXPECT_THAT(recorder_.events, ElementsAre("loaded:rewarded-unit")) << "still counting down";
  Run(0.2);
  EXPECT_THAT(recorder_.events, ElementsAre("loaded:rewarded-unit", "revenue:rewarded-unit",
                                            "reward:rewarded-unit", "hidden:rewarded-unit"));
  ASSERT_EQ(recorder_.impressions.size(), 1u);
  const AdInfo& impression = recorder_.impressions[0];
  EXPECT_EQ(impression.adUnitId, kUnit);
  EXPECT_EQ(impression.placement, "Revive");
  EXPECT_EQ(impression.networkName, DesktopAdMediation::kNetworkName);
  EXPECT_EQ(impression.format, kRewardedAdFormat);
}

TEST_F(DesktopAdMediationTest, AdvertClosedEarlyPaysNoReward) {
  // Scripted before the advert is shown, as it applies to the next one. Revenue is still paid,
  // since the advert was on screen.
  presenter_->CloseNextEarly();
  LoadAndShow();
  Run(settings_.advertSeconds);
  EXPECT_THAT(recorder_.events, ElementsAre("revenue:rewarded-unit", "hidden:rewarded-unit"));
}

TEST_F(DesktopAdMediationTest, DisplayFailuresComeLaterAndAlone) {
  struct Case {
    const char* name;
    bool loadFirst;
    bool scriptFailure;
    int expectedCode;
  };
  const Case cases[] = {
      {"nothing loaded", false, false, DesktopAdMediation::kNotReadyCode},
      {"scripted failure", true, true, DesktopAdMediation::kScriptedFailureCode},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.loadFirst) {
      ASSERT_EQ(LoadOnce(), "loaded:rewarded-unit");
    }
    if (test.scriptFailure) ads_.FailNextDisplay();
    recorder_.events.clear();
    int code = 0;
    Subscription watch = ads_.rewardedDisplayFailed.Subscribe(
        [&](std::string, AdError error) { code = error.code; });

    ads_.ShowRewarded(kUnit, "powerUp");
    EXPECT_THAT(recorder_.events, IsEmpty()) << "never inside the caller's call";
    // Runs a second past the length of an advert, so a stray reward, revenue or hidden event would
    // also be recorded and fail the match.
    Run(settings_.advertSeconds + 1.0);
    EXPECT_THAT(recorder_.events, ElementsAre("displayFailed:rewarded-unit"));
    EXPECT_EQ(code, test.expectedCode);
    EXPECT_FALSE(ads_.IsRewardedReady(kUnit));
  }
}

TEST_F(DesktopAdMediationTest, SecondShowWhileOneIsOnScreenFailsToDisplay) {
  LoadAndShow();
  // A second advert is loaded while the first is still showing. This needs the load time plus a
  // frame to be shorter than an advert, or the first one's closing events would arrive before the
  // refusal.
  ASSERT_EQ(LoadOnce(), "loaded:rewarded-unit");
  ads_.ShowRewarded(kUnit, "upgrade");
  Run(settings_.advertSeconds);
  EXPECT_THAT(recorder_.events,
              ElementsAre("loaded:rewarded-unit", "displayFailed:rewarded-unit",
                          "revenue:rewarded-unit", "reward:rewarded-unit", "hidden:rewarded-unit"));
  EXPECT_TRUE(ads_.IsRewardedReady(kUnit)) << "the refused show did not use the advert up";
}

TEST_F(DesktopAdMediationTest, FillRateSpreadsFillsEvenlyOverLoads) {
  struct Case {
    double fillRate;
    const char* pattern;  // one letter per load: F filled, n no fill
  };
  // The patterns are those of a running total that fills whenever it reaches another whole number:
  // at 0.75 it goes 0.75, 1.5, 2.25, 3, giving nFFF. The 0.1 case also guards against rounding,
  // because ten additions of 0.1 in doubles fall just short of 1.
  const Case cases[] = {{1.0, "FFFFFFFF"},  {0.0, "nnnnnnnn"},  {0.5, "nFnFnFnF"},
                        {0.25, "nnnFnnnF"}, {0.75, "nFFFnFFF"}, {0.1, "nnnnnnnnnF"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fillRate);
    DesktopAdMediation ads(scheduler_, presenter_);
    ads.Initialise();
    ads.SetFillRate(test.fillRate);
    std::string pattern;
    Subscription filled = ads.rewardedLoaded.Subscribe([&](std::string) { pattern += 'F'; });
    Subscription failed = ads.rewardedLoadFailed.Subscribe([&](std::string, AdError error) {
      EXPECT_EQ(error.code, DesktopAdMediation::kNoFillCode);
      pattern += 'n';
    });
    while (pattern.size() < std::string(test.pattern).size()) {
      ads.LoadRewarded(kUnit);
      Run(settings_.loadSeconds + kFrame);
      // A filled advert is shown to its end here, so each load begins with none ready and none on
      // screen.
      if (ads.IsRewardedReady(kUnit)) {
        ads.ShowRewarded(kUnit, "");
        Run(settings_.advertSeconds + kFrame);
      }
    }
    EXPECT_EQ(pattern, test.pattern);
  }
}

TEST_F(DesktopAdMediationTest, ScriptedLoadFailuresComeFirstThenTheNetworkServesAgain) {
  ads_.FailNextLoads(3);
  std::vector<int> codes;
  Subscription failed = ads_.rewardedLoadFailed.Subscribe(
      [&](std::string, AdError error) { codes.push_back(error.code); });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LoadOnce(), "loadFailed:rewarded-unit");
  EXPECT_EQ(LoadOnce(), "loaded:rewarded-unit");
  EXPECT_THAT(codes, ElementsAre(-1, -1, -1));
}

TEST_F(DesktopAdMediationTest, LoadsWaitWhileTheGameIsPaused) {
  ads_.LoadRewarded(kUnit);
  // Four load times of real time go by without any game time, so the load must not move on.
  Run(settings_.loadSeconds * 4, /*paused=*/true);
  EXPECT_THAT(recorder_.events, IsEmpty());
  Run(settings_.loadSeconds + kFrame);
  EXPECT_THAT(recorder_.events, ElementsAre("loaded:rewarded-unit"));
}

TEST_F(DesktopAdMediationTest, LoadBeforeInitialisingFails) {
  DesktopAdMediation ads(scheduler_, presenter_);
  test_support::AdEventRecorder recorder(ads);
  // Even without initialising, the refusal comes as an event, so a caller waiting for an answer
  // gets one.
  ads.LoadRewarded(kUnit);
  Run(settings_.loadSeconds + kFrame);
  EXPECT_THAT(recorder.events, ElementsAre("loadFailed:rewarded-unit"));
}

TEST_F(DesktopAdMediationTest, ConsentFlowCompletesLaterWithTheScriptedError) {
  std::vector<std::optional<AdError>> completions;
  ads_.ShowConsentFlowForExistingUser(
      [&](std::optional<AdError> error) { completions.push_back(error); });
  // Set between the two calls: the first must finish without an error and the second with code 7,
  // so the error is fixed when the flow is asked for, not when it completes.
  ads_.SetConsentFlowError(AdError{7, "form unavailable"});
  ads_.ShowConsentFlowForExistingUser(
      [&](std::optional<AdError> error) { completions.push_back(error); });
  EXPECT_THAT(completions, IsEmpty());
  Run(kFrame, /*paused=*/true);  // the settings panel pauses the game behind the form
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_FALSE(completions[0]);
  ASSERT_TRUE(completions[1]);
  EXPECT_EQ(completions[1]->code, 7);
}

TEST_F(DesktopAdMediationTest, PresenterFinishingAfterTheBackendIsGoneIsHarmless) {
  // Declared outside the block below, so the callback outlives the mediation that handed it out.
  AdPresenter::Finished finish;
  // Stores the callback instead of calling it, which leaves the advert open until the test decides
  // to end it.
  class HoldingPresenter final : public AdPresenter {
   public:
    explicit HoldingPresenter(AdPresenter::Finished& slot) : slot_(slot) {}
    void Present(const HouseAdvert&, Finished finished) override { slot_ = std::move(finished); }

   private:
    AdPresenter::Finished& slot_;
  };
  {
    DesktopAdMediation ads(scheduler_, std::make_shared<HoldingPresenter>(finish));
    ads.Initialise();
    Run(kFrame);
    ads.LoadRewarded(kUnit);
    Run(settings_.loadSeconds + kFrame);
    ads.ShowRewarded(kUnit, "Revive");
  }
  ASSERT_TRUE(finish);
  finish(AdvertEnding::WatchedThrough);
  Run(kFrame);
  // An idle scheduler shows that the late ending queued no work that is still waiting.
  EXPECT_TRUE(scheduler_.idle());
}

}  // namespace
}  // namespace engine
