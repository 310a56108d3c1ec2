/*
 * Ends an advert by timer, or at once when it has no countdown.
 */
#include "platform/sdk/headless_ad_presenter.h"

#include <utility>

namespace engine {

void HeadlessAdPresenter::Present(const HouseAdvert& advert, Finished finished) {
  const AdvertEnding ending =
      closeNextEarly_ ? AdvertEnding::ClosedEarly : AdvertEnding::WatchedThrough;
  const double seconds = closeNextEarly_ ? advert.seconds / 2.0 : advert.seconds;
  // Cleared before `finished` can run, so a CloseNextEarly made inside it applies to the following
  // advert.
  closeNextEarly_ = false;
  if (seconds <= 0.0) {
    finished(ending);
    return;
  }
  scheduler_.After(seconds, SdkClock::Real,
                   [finished = std::move(finished), ending] { finished(ending); });
}

}  // namespace engine
