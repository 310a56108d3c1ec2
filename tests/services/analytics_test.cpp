/*
 * Boots a whole game on recording fakes and checks what it reports about rewarded adverts and
 * repeat launches. A milestone can leave by two routes, as a token to attribution and as a named
 * event to analytics, and the tests compare both lists because each route opens on its own
 * condition: analytics on the answer to its dependency check, attribution on the ad SDK finishing
 * its start. Counters are read from the static Analytics::Data, so no test needs an instance to
 * inspect them.
 */
#include "services/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sdk_settings.h"
#include "platform/engine/date_time.h"
#include "platform/engine/log.h"
#include "services/ad_manager.h"
#include "support/game_harness.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The calendar result is dereferenced at once, so callers must pass a date that exists. Seconds
// are fixed at 0.
engine::DateTime Utc(int year, int month, int day, int hour, int minute) {
  return *engine::DateTime::FromCalendar({year, month, day, hour, minute, 0},
                                         engine::DateTimeKind::Utc);
}

class AnalyticsTest : public ::testing::Test {
 protected:
  std::vector<std::string>& sentTokens() { return harness_.services().attribution->eventTokens; }
  std::vector<std::string> analyticsEventNames() {
    std::vector<std::string> names;
    for (const auto& event : harness_.services().analytics->events) names.push_back(event.name);
    return names;
  }
  // The ad fake posts its answer instead of calling back at once, so the steps are needed before
  // the reward can be counted.
  void EarnOneReward() {
    AdManager::Instance().ShowRewardedAd("upgrade", {});
    harness_.Step(2);
  }

  test_support::GameHarness harness_;
};

TEST_F(AnalyticsTest, TheThirdFifthAndFifteenthEarnedRewardsAreReported) {
  harness_.Boot();
  harness_.Step(3);
  // Answered before the first reward, so that milestones can also reach analytics. The worker
  // thread is joined inside the call, so nothing runs alongside the loop below.
  harness_.services().analytics->AnswerDependencyChecksFromWorkerThread(
      engine::DependencyStatus::Available);
  // Running totals, one per reward, so a token sent at the wrong count shows up by position: the
  // third entry is the first to be 1.
  std::vector<std::size_t> sentAfter;
  for (int reward = 1; reward <= 15; ++reward) {
    EarnOneReward();
    sentAfter.push_back(sentTokens().size());
  }
  EXPECT_EQ(Analytics::Data.RewardedWatched, 15);
  // Rewards 3, 5 and 15 send; 4 and 6 (and every other count) send nothing.
  EXPECT_THAT(sentAfter, ElementsAre(0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3));
  EXPECT_THAT(sentTokens(), ElementsAre(Analytics::GetAttributionToken("watch_rewarded_3"),
                                        Analytics::GetAttributionToken("watch_rewarded_5"),
                                        Analytics::GetAttributionToken("watch_rewarded_15")));
  std::vector<std::string> milestones;
  // Impressions are logged to the same list, so they are dropped to leave the milestones in order.
  for (const std::string& name : analyticsEventNames()) {
    if (name != "ad_impression") milestones.push_back(name);
  }
  EXPECT_THAT(milestones, ElementsAre("watch_rewarded_3", "watch_rewarded_5", "watch_rewarded_15"));
  // Reads the count back from storage, which the static copy checked above would not prove.
  EXPECT_EQ(AnalyticsData::Load(harness_.session().storage()).RewardedWatched, 15)
      << "saved as counted";
}

TEST_F(AnalyticsTest, WithoutTheAnalyticsSdkMilestonesStillReachAttribution) {
  harness_.Boot();
  harness_.Step(3);
  // With this status the event list stays wholly empty, impressions included, while the third
  // reward still sends its token.
  harness_.services().analytics->AnswerDependencyChecks(engine::DependencyStatus::UnavailableOther);
  for (int reward = 1; reward <= 3; ++reward) EarnOneReward();
  EXPECT_THAT(sentTokens(), ElementsAre(Analytics::GetAttributionToken("watch_rewarded_3")));
  EXPECT_THAT(analyticsEventNames(), IsEmpty());
}

// A wrong case or an unlisted count gives an empty string, not an error.
TEST_F(AnalyticsTest, TokensAreLookedUpExactly) {
  EXPECT_EQ(Analytics::GetAttributionToken("d3_retained").size(), 6u);
  EXPECT_EQ(Analytics::GetAttributionToken("D3_retained"), "");
  EXPECT_EQ(Analytics::GetAttributionToken("watch_rewarded_4"), "");
}

TEST_F(AnalyticsTest, AttributionStartsOnceTheAdSdkHasInitialised) {
  // Must be set before Boot, or the fake would post its own answer and attribution would start
  // during the steps.
  harness_.services().ads->answersInitialise = false;
  harness_.Boot();
  harness_.Step(3);
  EXPECT_EQ(harness_.services().attribution->starts, 0);
  harness_.services().ads->FinishInitialise({});
  EXPECT_EQ(harness_.services().attribution->starts, 1);
  // An assertion that stops the test, because the next lines dereference the optional.
  ASSERT_TRUE(harness_.services().attribution->config);
  EXPECT_EQ(harness_.services().attribution->config->appToken,
            SDKSettings::Settings->AttributionAndroidToken);
  EXPECT_TRUE(harness_.services().attribution->config->production);
}

// One launch after another: when it happens, what it sends and whether it counts.
struct Launch {
  engine::DateTime at;
  const char* sends;  // the event whose token is sent, or "" for none
  int sessions;       // SessionCount afterwards
};

TEST_F(AnalyticsTest, RetentionIsReportedAtTheFirstLaunchOfEachUtcDay) {
  // Set before Boot, which records the install time and counts the first session.
  harness_.clock().Set(Utc(2026, 3, 10, 23, 0));  // installed on day D at 23:00
  harness_.Boot();
  EXPECT_EQ(Analytics::Data.SessionCount, 1);
  EXPECT_EQ(Analytics::Data.InstallTime, "03/10/2026 23:00:00");

  const std::vector<Launch> launches = {
      {Utc(2026, 3, 13, 22, 0), "", 2},             // day 2: no token
      {Utc(2026, 3, 13, 23, 30), "", 3},            // the same UTC day as the last login
      {Utc(2026, 3, 14, 0, 30), "d3_retained", 4},  // day 3, a new UTC day
      {Utc(2026, 3, 14, 18, 0), "", 5},             // second launch of that day still counts
      {Utc(2026, 3, 14, 17, 0), "", 5},             // clock set back: nothing counted
      {Utc(2026, 3, 17, 23, 0), "d7_retained", 6},
  };
  // Each row builds on the state left by the one before. On 13 March at 23:30 three full days have
  // passed since the install, yet the UTC date equals the last login's, so d3 waits until 00:30 on
  // the 14th.
  for (const Launch& launch : launches) {
    sentTokens().clear();
    harness_.clock().Set(launch.at);
    Analytics::LogRetentionUA();
    std::vector<std::string> expected;
    // An empty string starts with its terminator, so such a row expects no token at all.
    if (*launch.sends) expected.push_back(Analytics::GetAttributionToken(launch.sends));
    EXPECT_EQ(sentTokens(), expected) << launch.at.ToInvariantString();
    EXPECT_EQ(Analytics::Data.SessionCount, launch.sessions) << launch.at.ToInvariantString();
  }
}

TEST_F(AnalyticsTest, AClockBehindTheLastLoginIsLoggedAndCountsNothing) {
  harness_.Boot();
  // Copied before the clock moves, to compare with the value after the refused login.
  const std::string lastLogin = Analytics::Data.LastLogin;
  engine::LogCapture log;
  harness_.clock().Advance(-engine::TimeSpan::FromHours(1));
  Analytics::LogRetentionUA();
  EXPECT_TRUE(log.Contains("error logging retention: sanity check, possible cheater"));
  EXPECT_EQ(Analytics::Data.SessionCount, 1);
  EXPECT_EQ(Analytics::Data.LastLogin, lastLogin);
}

}  // namespace
}  // namespace game
