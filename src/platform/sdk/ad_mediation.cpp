/*
 * Announces one shown advert's outcome; closing early still reports revenue and hiding, but skips
 * the reward.
 */
#include "platform/sdk/ad_mediation.h"

namespace engine {

void RaiseShownAdvertEvents(AdMediation& ads, const AdInfo& impression, AdvertEnding ending) {
  ads.revenuePaid.Raise(impression.adUnitId, impression);
  if (ending == AdvertEnding::WatchedThrough) ads.rewardReceived.Raise(impression.adUnitId);
  ads.rewardedHidden.Raise(impression.adUnitId);
}

}  // namespace engine
