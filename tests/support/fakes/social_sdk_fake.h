/*
 * Stands in for the social SDK, with a start-up that can be scripted to fail.
 */
#pragma once

#include <functional>

#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/social_sdk.h"

namespace test_support {

// Records the game's calls; initialising answers in the next step, as scripted.
class SocialSdkFake final : public engine::SocialSdk {
 public:
  explicit SocialSdkFake(engine::SdkScheduler& scheduler) : replies_(scheduler) {}

  bool IsInitialised() const override { return initialised; }
  void Initialise(std::function<void()> done) override {
    ++initialiseCalls;
    // The outcome is read when the reply runs and stored before done is called, so the callback
    // sees it; done is called after a failure too.
    replies_.Post([this, done = std::move(done)] {
      initialised = initialisesSuccessfully;
      if (done) done();
    });
  }
  void ActivateApp() override { ++activations; }

  bool initialisesSuccessfully = true;
  bool initialised = false;
  int initialiseCalls = 0;
  int activations = 0;

 private:
  engine::ReplyQueue replies_;
};

}  // namespace test_support
