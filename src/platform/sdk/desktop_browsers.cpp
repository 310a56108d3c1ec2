/*
 * Finishes Browser::Open on the desktop, either through SDL or, in headless runs, by logging
 * alone. On Linux SdlBrowser searches PATH for an opener before calling SDL; elsewhere that check
 * passes and SDL's result decides.
 */
#include "platform/sdk/desktop_browsers.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

#include "platform/engine/log.h"

namespace engine {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// SDL starts xdg-open itself, without a shell, but reports success even when there is none.
bool HasUrlOpener() {
  // An unset PATH counts as empty, so no opener is found.
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty entry, as in "/usr/bin::/bin", is skipped; joined with the file name it would point
    // at the root folder.
    if (!folder.empty() && access((std::string(folder) + "/xdg-open").c_str(), X_OK) == 0) {
      return true;
    }
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return false;
}
#else
bool HasUrlOpener() {
  return true;
}
#endif

}  // namespace

bool SdlBrowser::Launch(std::string_view url) {
  // SDL needs a null-terminated string, which a string_view does not promise.
  const std::string address(url);
  if (!HasUrlOpener()) {
    Log::Warning("Browser: no URL opener (xdg-open) on this system, so " + address +
                 " was not opened");
    return false;
  }
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("Browser: could not open " + address + ": " + SDL_GetError());
  return false;
}

bool HeadlessBrowser::Launch(std::string_view url) {
  Log::Info("Browser (headless): would open " + std::string(url));
  return true;
}

}  // namespace engine
