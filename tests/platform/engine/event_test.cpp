/*
 * Tests an event whose handlers live as long as the tokens Subscribe returns. Raise passes its
 * arguments to the handlers in the order they subscribed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/event.h"

namespace engine {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
  Event<int> event;
  std::vector<int> calls;
  auto first = event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
  auto second = event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
  event.Raise(4);
  EXPECT_EQ(calls, (std::vector<int>{41, 42}));
}

TEST(EventTest, RaisingWithNoSubscriberDoesNothing) {
  Event<> event;
  event.Raise();
  EXPECT_EQ(event.SubscriberCount(), 0);
}

TEST(EventTest, ResetOrDroppingTheTokenUnsubscribes) {
  Event<> event;
  int calls = 0;
  auto kept = event.Subscribe([&] { ++calls; });
  {
    // This token dies with the block. Were its handler still attached, the first raise would add
    // 100.
    auto dropped = event.Subscribe([&] { calls += 100; });
  }
  event.Raise();
  kept.Reset();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaits) {
  Event<> event;
  std::vector<int> calls;
  Subscription second;
  Subscription late;
  auto first = event.Subscribe([&] {
    // The handler changes the list while Raise is walking it: the removed handler must be skipped
    // in this very pass, and the new one must wait for the next raise.
    calls.push_back(1);
    second.Reset();
    late = event.Subscribe([&] { calls.push_back(3); });
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  first.Reset();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(EventTest, TheTokenOutlivingTheEventIsHarmless) {
  Subscription token;
  {
    Event<> event;
    // The event goes first here, so resetting the token later must not reach into it.
    token = event.Subscribe([] {});
  }
  token.Reset();
  SUCCEED();
}

}  // namespace
}  // namespace engine
