#pragma once

#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/social_sdk.h"

namespace engine {

// Initialises in the next step, always successfully; activations are logged.
class DesktopSocialSdk final : public SocialSdk {
 public:
  explicit DesktopSocialSdk(SdkScheduler& scheduler) : replies_(scheduler) {}

  bool IsInitialised() const override { return initialised_; }
  void Initialise(std::function<void()> done) override;
  void ActivateApp() override;

 private:
  bool initialised_ = false;
  ReplyQueue replies_;
};

}  // namespace engine
