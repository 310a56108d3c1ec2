#pragma once

#include "platform/sdk/ad_presenter.h"

namespace engine {

// Shows the house advert full-screen in the window: a card over the game with a countdown and
// a close button. The button can be pressed at once, which closes the advert early with no
// reward; once the countdown (real time, so a paused game does not hold it) is over the
// button lights up and closing earns the reward. The game stands still (time scale 0) while it
// shows. The advert lives in the persistent scene, so a scene load behind it does not take it
// away.
class HouseAdvertPresenter final : public AdPresenter {
 public:
  static constexpr int kSortOrder = 1000;  // above every panel of the game

  void Present(const HouseAdvert& advert, Finished finished) override;
};

}  // namespace engine
