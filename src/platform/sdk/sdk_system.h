#pragma once

#include "platform/engine/engine_system.h"
#include "platform/engine/time.h"
#include "platform/sdk/sdk_scheduler.h"

namespace engine {

// Delivers the SDK services' replies on the main loop: after Update and the routines, with the
// frame's game and real time. The app and the game harness add one for their Services.
class SdkSystem final : public EngineSystem {
 public:
  SdkSystem(SdkScheduler& scheduler, const Time& time) : scheduler_(scheduler), time_(time) {}

  void AfterUpdate(float /*delta*/) override {
    scheduler_.Step(time_.deltaTime(), time_.unscaledDeltaTime());
  }

 private:
  SdkScheduler& scheduler_;
  const Time& time_;
};

}  // namespace engine
