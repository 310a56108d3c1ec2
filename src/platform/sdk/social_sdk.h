#pragma once

#include <functional>

namespace engine {

// The social SDK: started once at launch, then told of every app activation. Main thread only.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  [[nodiscard]] virtual bool IsInitialised() const = 0;
  // `done` runs later on the main thread, whether or not initialising worked: it asks
  // IsInitialised() to tell.
  virtual void Initialise(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace engine
