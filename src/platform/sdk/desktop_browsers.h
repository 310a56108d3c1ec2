#pragma once

#include "platform/sdk/browser.h"

namespace engine {

// The system's browser, through SDL.
class SdlBrowser final : public Browser {
 private:
  bool Launch(std::string_view url) override;
};

// Headless runs open nothing; the address goes to the log.
class HeadlessBrowser final : public Browser {
 private:
  bool Launch(std::string_view url) override;
};

}  // namespace engine
