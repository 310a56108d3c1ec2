#pragma once

#include <functional>
#include <string>

#include "platform/sdk/ad_mediation.h"

namespace engine {

// The desktop build's stand-in for a network's advert: a full-screen house advert.
struct HouseAdvert {
  std::string adUnitId;
  std::string placement;
  double seconds = 0.0;  // the countdown before the reward is earned
};

// Puts a house advert on screen for the desktop ad backend. The app supplies the one drawn by
// the UI toolkit (a countdown, and a close button that ends it early with no reward); headless
// runs use HeadlessAdPresenter. `finished` is called once, on the main thread, when the advert
// leaves the screen; it may be called from inside Present.
class AdPresenter {
 public:
  using Finished = std::function<void(AdvertEnding)>;

  virtual ~AdPresenter() = default;
  virtual void Present(const HouseAdvert& advert, Finished finished) = 0;
};

}  // namespace engine
