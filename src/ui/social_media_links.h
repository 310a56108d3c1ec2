#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace game {

// Opens a web address in the device's browser; false when it could not (no browser service,
// or none on the system, which is logged).
bool OpenInBrowser(std::string_view url);

// Buttons that open the publisher's pages. The addresses are fixed here, never read from a file.
class SocialMediaLinks : public engine::Component {
 public:
  enum Link { kMicroBlog = 0, kPhotos = 1, kSocialNetwork = 2, kVideos = 3, kWebsite = 4 };

  // Button i opens Links[i].
  std::vector<engine::Ref<engine::Button>> Buttons;
  std::array<std::string_view, 5> Links;

  SocialMediaLinks();

 protected:
  void Start() override;
};

}  // namespace game
