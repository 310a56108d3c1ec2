#pragma once

#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/sdk_scheduler.h"

namespace engine {

// Nothing on screen: the advert runs its countdown in real time and is watched through, so the
// reward is granted, unless the next one is scripted to be closed early. An advert with no
// countdown ends inside Present.
class HeadlessAdPresenter final : public AdPresenter {
 public:
  explicit HeadlessAdPresenter(SdkScheduler& scheduler) : scheduler_(scheduler) {}

  void Present(const HouseAdvert& advert, Finished finished) override;

  // The next advert is closed halfway through its countdown: no reward.
  void CloseNextEarly() { closeNextEarly_ = true; }

 private:
  SdkScheduler& scheduler_;
  bool closeNextEarly_ = false;
};

}  // namespace engine
