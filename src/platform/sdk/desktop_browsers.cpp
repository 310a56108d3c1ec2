#include "platform/sdk/desktop_browsers.h"

#include <SDL.h>

#include <string>

#include "platform/engine/log.h"

namespace engine {

bool SdlBrowser::Launch(std::string_view url) {
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("Browser: could not open " + address + ": " + SDL_GetError());
  return false;
}

bool HeadlessBrowser::Launch(std::string_view url) {
  Log::Info("Browser (headless): would open " + std::string(url));
  return true;
}

}  // namespace engine
