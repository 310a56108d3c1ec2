/*
 * Pairs buttons with addresses by index when the component starts, and passes a press on to the
 * platform's browser service.
 */
#include "ui/social_media_links.h"

#include <algorithm>

#include "services/current_services.h"

namespace game {

bool OpenInBrowser(std::string_view url) {
  const engine::Services* services = CurrentServices();
  return services && services->browser && services->browser->Open(url);
}

SocialMediaLinks::SocialMediaLinks()
    : Links{"https://microblog.riposte.example/riposte", "https://photos.riposte.example/riposte",
            "https://social.riposte.example/riposte", "https://video.riposte.example/riposte",
            "https://riposte.example/"} {}

void SocialMediaLinks::Start() {
  // The shorter list decides: with 3 buttons and 5 addresses, i runs from 0 to 2 and the last two
  // addresses stay unused.
  const std::size_t count = std::min(Buttons.size(), Links.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (Buttons[i]) Buttons[i]->onClick.Add([url = Links[i]] { OpenInBrowser(url); });
  }
}

}  // namespace game
