/*
 * Simulates the social SDK's start-up with a queued reply; activation only logs.
 */
#include "platform/sdk/desktop_social_sdk.h"

#include <utility>

#include "platform/engine/log.h"

namespace engine {

void DesktopSocialSdk::Initialise(std::function<void()> done) {
  replies_.Post([this, done = std::move(done)] {
    // Set first, so `done` already sees IsInitialised() return true.
    initialised_ = true;
    if (done) done();
  });
}

void DesktopSocialSdk::ActivateApp() {
  if (!initialised_) Log::Warning("Social SDK: app activation before initialising");
  Log::Info("Social SDK: app activated");
}

}  // namespace engine
