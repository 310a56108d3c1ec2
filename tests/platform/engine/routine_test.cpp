/*
 * Runs coroutines on a component and counts engine ticks to fix exactly when each kind of wait
 * lets them continue. A test starts a routine on the fixture's owner, which runs it at once up to
 * its first wait, then steps the engine at 60 frames per second and looks at a flag or a journal
 * the routine writes. The rest covers nesting, delayed calls and what ends a routine early: its
 * handle, or its owner being deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

struct Owner : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // CreateGameObject takes no engine argument, so an engine must already exist; the fixture's
  // member is constructed before SetUp runs.
  void SetUp() override { owner = &CreateGameObject("owner").AddComponent<Owner>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60.0);
  }
  // Frames until `done` is set, up to a limit.
  int FramesUntil(const bool& done, int limit = 1000) {
    // The flag is taken by reference so the loop sees a routine set it during Step. A result equal
    // to the limit means it was not seen set in time, which fails the exact counts the tests
    // expect.
    int frames = 0;
    while (!done && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  Engine engine;
  // Not owned by the fixture, and not to be used once a test has destroyed its game object and
  // ticked.
  Owner* owner = nullptr;
};

// The awaiter is taken by value, so it is moved into the coroutine frame and lives across the
// suspension. The flag is only pointed to and must outlive the routine.
Routine SetAfter(detail::WaitAwaiter wait, bool* done) {
  co_await std::move(wait);
  *done = true;
}

struct WaitCase {
  const char* name;
  // A factory, because test parameters are const and an awaiter has to be moved into the routine;
  // it also builds the wait while the fixture's engine exists.
  std::function<detail::WaitAwaiter()> wait;
  int frames;  // frames until the routine carries on, at 60 frames per second
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's bytes.
void PrintTo(const WaitCase& waitCase, std::ostream* out) {
  *out << waitCase.name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAfterItsWait) {
  bool done = false;
  owner->StartRoutine(SetAfter(GetParam().wait(), &done));
  EXPECT_FALSE(done);  // runs synchronously only up to its first wait
  EXPECT_EQ(FramesUntil(done), GetParam().frames);
}

// Seconds become frames at 60 per second: 0.1 gives 6 and 2.0 gives 120. Since 1/60 has no exact
// binary form, these rows also require that rounding in the summed time costs no extra frame. A
// wait of zero seconds still takes one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", [] { return NextFrame(); }, 1},
                      WaitCase{"EndOfFrame", [] { return EndOfFrame(); }, 1},
                      WaitCase{"TenthOfASecond", [] { return WaitSeconds(0.1); }, 6},
                      WaitCase{"TwoSeconds", [] { return WaitSeconds(2.0); }, 120},
                      WaitCase{"ZeroSeconds", [] { return WaitSeconds(0.0); }, 1},
                      WaitCase{"RealHalfSecond", [] { return WaitRealSeconds(0.5); }, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsDoNot) {
  bool scaled = false;
  bool real = false;
  owner->StartRoutine(SetAfter(WaitSeconds(0.5), &scaled));
  owner->StartRoutine(SetAfter(WaitRealSeconds(0.5), &real));
  engine.time().SetTimeScale(0.0f);
  // 60 frames are one real second, twice the wait. The scaled wait then still needs its full 30
  // frames, so nothing of the frozen stretch was counted.
  Step(60);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  engine.time().SetTimeScale(1.0f);
  EXPECT_EQ(FramesUntil(scaled), 30);
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckOncePerFrame) {
  int counter = 0;
  bool untilDone = false;
  bool whileDone = false;
  owner->StartRoutine(SetAfter(WaitUntil([&] { return counter >= 3; }), &untilDone));
  owner->StartRoutine(SetAfter(WaitWhile([&] { return counter < 5; }), &whileDone));
  for (int frame = 1; frame <= 5; ++frame) {
    // Set before the tick, so the conditions see the new value in that same frame: the first
    // routine ends in frame 3, the second in frame 5.
    counter = frame;
    Step();
    EXPECT_EQ(untilDone, frame >= 3) << frame;
    EXPECT_EQ(whileDone, frame >= 5) << frame;
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
  std::vector<std::string> order;
  struct Late : Component {
    std::vector<std::string>* order = nullptr;
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  CreateGameObject("late").AddComponent<Late>().order = &order;
  // The journal is a parameter because parameters are copied into the coroutine frame; a capture
  // would stay in the lambda object.
  auto routine = [](std::vector<std::string>* out) -> Routine {
    co_await EndOfFrame();
    out->push_back("EndOfFrame");
  };
  Step();  // let the late component start
  // Drops what the settling frame logged, so the journal covers one tick only.
  order.clear();
  owner->StartRoutine(routine(&order));
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"LateUpdate", "EndOfFrame"}));
}

Routine Child(std::vector<std::string>* journal) {
  journal->push_back("child starts");
  co_await NextFrame();
  journal->push_back("child ends");
}

Routine Parent(std::vector<std::string>* journal) {
  journal->push_back("parent starts");
  co_await Child(journal);
  journal->push_back("parent resumes");
}

TEST_F(RoutineTest, AwaitingARoutineResumesInTheFrameItFinishes) {
  std::vector<std::string> journal;
  owner->StartRoutine(Parent(&journal));
  // No tick has happened yet: starting the parent also runs the child up to its own first wait.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent starts", "child starts"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"parent starts", "child starts", "child ends",
                                               "parent resumes"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatNeverWaitsCarriesOnAtOnce) {
  auto instant = []() -> Routine { co_return; };
  // Taking the inner routine by value moves it into the outer frame, which keeps it alive while it
  // is awaited.
  auto outer = [](Routine inner, bool* done) -> Routine {
    co_await std::move(inner);
    *done = true;
  };
  bool done = false;
  owner->StartRoutine(outer(instant(), &done));
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDeactivatedOrDestroyed) {
  bool afterDeactivate = false;
  owner->StartRoutine(SetAfter(WaitSeconds(0.1), &afterDeactivate));
  owner->gameObject().SetActive(false);
  owner->gameObject().SetActive(true);  // reactivation does not bring it back
  // 30 frames are five times the 6 the wait needs, so a routine that survived would have set its
  // flag.
  Step(30);
  EXPECT_FALSE(afterDeactivate);

  bool afterDestroy = false;
  owner->StartRoutine(SetAfter(WaitSeconds(0.1), &afterDestroy));
  Destroy(owner->gameObject());
  Step(30);
  EXPECT_FALSE(afterDestroy);
  EXPECT_EQ(engine.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefusedAndLogged) {
  LogCapture log;
  owner->gameObject().SetActive(false);
  bool done = false;
  RoutineHandle handle = owner->StartRoutine(SetAfter(NextFrame(), &done));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(log.Contains("inactive"));
  // A routine that was refused but queued all the same would set the flag in this frame.
  Step();
  EXPECT_FALSE(done);
}

TEST_F(RoutineTest, StopByHandleLeavesOthersRunning) {
  bool stopped = false;
  bool kept = false;
  // Both routines share function, owner and wait, so only the handle tells them apart.
  RoutineHandle handle = owner->StartRoutine(SetAfter(WaitSeconds(0.1), &stopped));
  owner->StartRoutine(SetAfter(WaitSeconds(0.1), &kept));
  owner->StopRoutine(handle);
  Step(10);
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(kept);
}

TEST_F(RoutineTest, InvokeCallsAfterGameTime) {
  int calls = 0;
  owner->Invoke([&calls] { ++calls; }, 0.5f);
  // Half a second is 30 frames: nothing may happen after 29, and the next one makes the call.
  Step(29);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AwaitsAnAsyncOperation) {
  // Shared, so the test can complete the operation from outside while the routine waits on it.
  auto operation = std::make_shared<AsyncOperation>();
  bool done = false;
  owner->StartRoutine(SetAfter(WaitFor(operation), &done));
  Step(3);
  EXPECT_FALSE(done);
  operation->Complete();
  Step();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
