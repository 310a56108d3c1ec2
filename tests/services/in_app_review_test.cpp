/*
 * Checks when the game asks for a store review by booting it from a written save file and reading
 * the store fake's counters. The parameterised test varies the saved progress; the later tests fix
 * it at the one combination that asks, and vary the store's answer.
 */
#include "services/in_app_review.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"
#include "support/game_harness.h"

namespace game {
namespace {

struct ReviewCase {
  int totalLevel;
  int bestChapter;
  int requests;  // per set-up of the game scene
};

class InAppReviewTest : public ::testing::TestWithParam<ReviewCase> {
 protected:
  // The save has to be written before Boot, which reads it. The steps give the request and then
  // the launch time to be answered, as each reply comes a step later.
  void BootWith(int totalLevel, int bestChapter) {
    harness_.WriteSaveFile("{\"LaunchCount\":1,\"TotalLevel\":" + std::to_string(totalLevel) +
                           ",\"BestChapter\":" + std::to_string(bestChapter) + "}");
    harness_.Boot();
    harness_.Step(5);
  }

  test_support::GameHarness harness_;
};

TEST_P(InAppReviewTest, TheReviewIsAskedForOnlyAtTheThirdClearedSectionOfTheFirstChapter) {
  BootWith(GetParam().totalLevel, GetParam().bestChapter);
  // The fake succeeds by default, so each request must lead to exactly one launch.
  EXPECT_EQ(harness_.services().storeReview->requests, GetParam().requests);
  EXPECT_EQ(static_cast<int>(harness_.services().storeReview->launches.size()),
            GetParam().requests);

  harness_.engine().scenes().LoadAsync("GameScene");
  ASSERT_TRUE(harness_.StepUntil([&] { return !harness_.engine().scenes().loading(); }));
  harness_.Step(5);
  // The counter runs on from the first set-up: for level 3 in chapter 0 it goes from 1 to 2, and
  // for the others it stays at 0.
  EXPECT_EQ(harness_.services().storeReview->requests, 2 * GetParam().requests)
      << "asked once per set-up";
}

// Levels 2 and 4 bracket the asking level, and the last case has the right level in a later
// chapter.
INSTANTIATE_TEST_SUITE_P(SavedProgress, InAppReviewTest,
                         ::testing::Values(ReviewCase{2, 0, 0}, ReviewCase{3, 0, 1},
                                           ReviewCase{4, 0, 0}, ReviewCase{3, 1, 0}));

// Borrows BootWith for plain tests, which must not call GetParam because they have no parameter.
class InAppReviewFailureTest : public InAppReviewTest {};

TEST_F(InAppReviewFailureTest, AFailedTicketRequestEndsWithItsErrorAndLaunchesNothing) {
  harness_.services().storeReview->requestError = "PLAY_STORE_NOT_FOUND";
  engine::LogCapture log;
  BootWith(3, 0);
  EXPECT_EQ(harness_.services().storeReview->requests, 1);
  EXPECT_TRUE(harness_.services().storeReview->launches.empty());
  EXPECT_EQ(InAppReview::errorMessage, "PLAY_STORE_NOT_FOUND");
  EXPECT_TRUE(log.Contains("RequestFlow result: failed: PLAY_STORE_NOT_FOUND"));
}

TEST_F(InAppReviewFailureTest, ASuccessfulRequestCompletesAndClearsTheError) {
  engine::LogCapture log;
  BootWith(3, 0);
  EXPECT_EQ(InAppReview::errorMessage, "");
  EXPECT_TRUE(log.Contains("RateApi Complete"));
}

}  // namespace
}  // namespace game
