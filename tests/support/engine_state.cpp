/*
 * Puts shared engine state back to a known start around each test, so that no test depends on
 * which ran before it. A global environment hooks a listener into GoogleTest, and both call the
 * same reset function.
 */
#include <gtest/gtest.h>

#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "support/process_state.h"

namespace test_support {
namespace {

class ResetListener final : public ::testing::EmptyTestEventListener {
 public:
  explicit ResetListener(void (*reset)()) : reset_(reset) {}
  void OnTestStart(const ::testing::TestInfo&) override { reset_(); }
  void OnTestEnd(const ::testing::TestInfo&) override { reset_(); }

 private:
  void (*reset_)();
};

class ResetEnvironment final : public ::testing::Environment {
 public:
  explicit ResetEnvironment(void (*reset)()) : reset_(reset) {}
  void SetUp() override {
    reset_();
    // SetUp runs again when GoogleTest repeats the run, and a second listener would double every
    // reset.
    if (!listening_) {
      // The listeners own what they are given.
      ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(reset_));
      listening_ = true;
    }
  }
  void TearDown() override { reset_(); }

 private:
  void (*reset_)();
  bool listening_ = false;
};

}  // namespace

void ResetEngineState() {
  engine::Clock::SetCurrent(nullptr);
  engine::Random::Shared().Seed(kTestSeed);
}

// Returns a value so that the call can serve as a variable's initialiser, before main starts the
// tests.
bool ResetAroundEveryTest(void (*reset)()) {
  // GoogleTest owns its environments.
  ::testing::AddGlobalTestEnvironment(new ResetEnvironment(reset));
  return true;
}

}  // namespace test_support
