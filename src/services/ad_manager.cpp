#include "services/ad_manager.h"

namespace game {

// No advert is ever loaded yet, so a request does nothing: the caller's offer stays where it was.
void AdManager::ShowRewardedAd(const std::string&, AdAction, AdAction) {}

}  // namespace game
