#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace game {

// What to run when a rewarded advert pays out (or fails to show). The owner is held weakly: a
// reply that arrives after the scene that asked for it has gone calls nothing.
struct AdAction {
  engine::Ref<engine::Component> owner;
  std::function<void()> run;

  [[nodiscard]] bool Runnable() const { return owner && run; }
};

// The game's one door to the ad-mediation SDK: every advert-paid offer asks here for a rewarded
// advert at its named placement and is paid only when the SDK reports the reward as earned.
class AdManager : public Singleton<AdManager> {
 public:
  void ShowRewardedAd(const std::string& placement, AdAction onRewardReceived,
                      AdAction onRewardFailed = {});
};

}  // namespace game
