/*
 * Checks that the scheduler holds calls until a step makes them due, on a game clock or a real
 * clock, and that a ReplyQueue cancels its callbacks when it is destroyed. Step takes the game
 * time first and the real time second.
 */
#include "platform/sdk/sdk_scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SdkSchedulerTest, GameDelaysStandStillWhileThePauseLetsRealDelaysRun) {
  SdkScheduler scheduler;
  std::vector<std::string> ran;
  scheduler.After(0.5, SdkClock::Game, [&] { ran.push_back("game"); });
  scheduler.After(0.5, SdkClock::Real, [&] { ran.push_back("real"); });

  // Real time passes 0.5 while game time stays at 0. The next two steps bring game time to 0.4 and
  // then 0.5, where the call is due.
  scheduler.Step(0.0, 0.6);  // paused
  EXPECT_THAT(ran, ElementsAre("real"));
  scheduler.Step(0.4, 0.4);
  EXPECT_THAT(ran, ElementsAre("real"));
  scheduler.Step(0.1, 0.1);
  EXPECT_THAT(ran, ElementsAre("real", "game"));
  EXPECT_TRUE(scheduler.idle());
}

TEST(SdkSchedulerTest, RunsDueCallsInQueueOrderAndDefersWhatTheyQueue) {
  SdkScheduler scheduler;
  std::vector<std::string> ran;
  scheduler.Post([&] {
    ran.push_back("first");
    scheduler.Post([&] { ran.push_back("queued by first"); });
  });
  scheduler.Post([&] { ran.push_back("second"); });

  // A call posted during a step waits for the next one, so a call that posts itself again cannot
  // trap a step in a loop.
  scheduler.Step(0.0, 0.0);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  scheduler.Step(0.0, 0.0);
  EXPECT_THAT(ran, ElementsAre("first", "second", "queued by first"));
}

TEST(ReplyQueueTest, DropsRepliesAndGuardedCallbacksOnceItsOwnerIsGone) {
  SdkScheduler scheduler;
  int replies = 0;
  std::function<void(int)> guarded;
  {
    ReplyQueue queue(scheduler);
    queue.Post([&] { ++replies; });
    guarded = queue.Guard([&](int value) { replies += value; });
    guarded(10);
  }
  // The direct guarded(10) counted at once. This call and the posted increment come after the
  // queue has gone, so the total stays 10 instead of 111.
  guarded(100);
  scheduler.Step(1.0, 1.0);
  EXPECT_EQ(replies, 10);
  EXPECT_TRUE(scheduler.idle());
}

}  // namespace
}  // namespace engine
