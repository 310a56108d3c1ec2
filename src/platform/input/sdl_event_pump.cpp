#include "platform/input/sdl_event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

glm::vec2 BottomLeft(Uint32 windowId, int x, int y) {
  int height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId))
    SDL_GetWindowSize(window, nullptr, &height);
  return {static_cast<float>(x), static_cast<float>(height - 1 - y)};
}

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

SdlEventPump::SdlEventPump() {
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  // A desktop window starts out taking text; nothing here asks for it yet.
  SDL_StopTextInput();
}

SdlEventPump::~SdlEventPump() {
  SDL_StopTextInput();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventPump::SetTextInputActive(bool active) {
  if (active == textInputActive_) return;
  textInputActive_ = active;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlEventPump::Sample(std::int64_t, InputFrame& frame) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_MOUSEMOTION:
        frame.pointerPosition = BottomLeft(event.motion.windowID, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        frame.pointerPosition = BottomLeft(event.button.windowID, event.button.x, event.button.y);
        frame.pointerPressedThisFrame = true;
        frame.pointerDown = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        frame.pointerPosition = BottomLeft(event.button.windowID, event.button.x, event.button.y);
        frame.pointerReleasedThisFrame = true;
        frame.pointerDown = false;
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) frame.keysPressed.push_back(KeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        frame.text += event.text.text;
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
