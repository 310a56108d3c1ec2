#pragma once

#include "platform/engine/engine_system.h"
#include "platform/engine/time.h"
#include "platform/sdk/services.h"

namespace engine {

// Holds the SDK services of a run and delivers their replies on the main loop: after Update and
// the routines, with the frame's game and real time. The app and the game harness add one for
// their Services; the game's service managers reach the SDKs through it.
class SdkSystem final : public EngineSystem {
 public:
  SdkSystem(Services services, const Time& time) : services_(std::move(services)), time_(time) {}

  // The system of the current engine; null when none is installed.
  [[nodiscard]] static SdkSystem* Current();

  [[nodiscard]] const Services& services() const { return services_; }

  void AfterUpdate(float /*delta*/) override {
    services_.scheduler->Step(time_.deltaTime(), time_.unscaledDeltaTime());
  }

 private:
  Services services_;
  const Time& time_;
};

}  // namespace engine
