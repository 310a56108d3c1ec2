#pragma once

#include <memory>
#include <string>

#include "command_line.h"
#include "platform/audio/audio_device.h"
#include "platform/haptics/haptics.h"
#include "platform/input/sdl_event_pump.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace app {

// The devices a run talks to: a window with the GL renderer, SDL sound and the SDL event pump
// for a played run; null devices for --headless; an offscreen window for --screenshot.
struct Backends {
  std::unique_ptr<engine::Window> window;  // null when headless
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::AudioDevice> audio;
  std::unique_ptr<engine::Haptics> haptics;
  std::shared_ptr<engine::SdlEventPump> events;  // null when headless
};

// Null, with the reason in `error`, when a window or GL context cannot be made.
[[nodiscard]] std::unique_ptr<Backends> OpenBackends(const Options& options, std::string* error);

}  // namespace app
