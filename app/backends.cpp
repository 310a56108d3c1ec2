/*
 * Picks the renderer, sound, haptics and input for a run and opens them in the order they depend
 * on each other: the window, then the GL renderer on it, then the rest. A headless run that takes
 * no screenshot leaves early with null devices and neither window nor event pump. A window or
 * renderer that cannot be opened ends in null, while missing sound does not stop the run.
 */
#include "backends.h"

#include <cstdlib>

#include "platform/audio/sdl_audio_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/haptics/desktop_haptics.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/null_renderer.h"

namespace app {

std::unique_ptr<Backends> OpenBackends(const Options& options, std::string* error) {
  auto backends = std::make_unique<Backends>();
  const bool screenshot = !options.screenshotFile.empty();
  // --screenshot wins over --headless, since a picture needs a real renderer.
  if (options.headless && !screenshot) {
    auto renderer = std::make_unique<engine::NullRenderer>(options.size);
    renderer->SetWantsFrames(false);  // headless: nobody looks at what would be drawn
    backends->renderer = std::move(renderer);
    backends->audio = std::make_unique<engine::NullAudioDevice>();
    backends->haptics = std::make_unique<engine::NullHaptics>();
    return backends;
  }

  // A screenshot needs no display: mesa renders through EGL with SDL's offscreen driver.
  if (screenshot && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // The final 0 keeps a driver the user has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  backends->window = engine::Window::Open(engine::WindowSettings{.size = options.size}, error);
  if (!backends->window) return nullptr;
  backends->renderer = engine::GlRenderer::Create(*backends->window, error);
  if (!backends->renderer) return nullptr;

  if (screenshot) {
    backends->audio = std::make_unique<engine::NullAudioDevice>();
  } else {
    // Kept apart from `error`, because a run without sound still succeeds.
    std::string audioError;
    backends->audio = engine::SdlAudioDevice::Open(&audioError);
    if (!backends->audio) {
      engine::Log::Warning("no sound: " + audioError);
      backends->audio = std::make_unique<engine::NullAudioDevice>();
    }
  }
  // The clock is looked up at each call, because Run builds the game session only after the
  // backends are open.
  backends->haptics = std::make_unique<engine::DesktopHaptics>(
      [] { return engine::Engine::Current().time().unscaledTimeSeconds(); });
  backends->events = std::make_shared<engine::SdlEventPump>();
  return backends;
}

}  // namespace app
