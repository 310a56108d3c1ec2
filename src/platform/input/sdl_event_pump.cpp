/*
 * Translates SDL events into InputFrame fields, with all three draining calls passing what they
 * fetch through Handle. Sample fills the caller's frame. WaitForEvents and TakeWindowEvents run
 * outside a frame, so they give Handle a throwaway one and carry over only a release, through
 * releasePending_, for the next Sample.
 */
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
  // SDL counts rows down from the top: in a window 960 high, y 0 becomes 959 and y 959 becomes 0.
  // If the window isn't found, height stays 0 and the result is negative.
  return {static_cast<float>(x), static_cast<float>(height - 1 - y)};
}

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // non-ASCII bytes can be.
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
  // Delivered before the queue is read, so a new press waiting there can still set pointerDown
  // back to true.
  if (releasePending_) {
    frame.pointerReleasedThisFrame = true;
    frame.pointerDown = false;
    releasePending_ = false;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, frame);
}

void SdlEventPump::WaitForEvents() {
  SDL_Event event;
  if (SDL_WaitEvent(&event) == 0) return;
  InputFrame dropped;
  do {
    Handle(event, dropped);
  } while (SDL_PollEvent(&event));
  // Combined with the old value so that a release already waiting is not lost.
  releasePending_ = releasePending_ || dropped.pointerReleasedThisFrame;
}

void SdlEventPump::TakeWindowEvents() {
  SDL_PumpEvents();
  SDL_Event event;
  InputFrame outsideAFrame;
  // SDL_PeepEvents does not pump, hence the call above. The type range stops at window events, so
  // mouse, key and text events, numbered higher, stay queued for Sample.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_WINDOWEVENT) > 0) {
    Handle(event, outsideAFrame);
  }
  releasePending_ = releasePending_ || outsideAFrame.pointerReleasedThisFrame;
}

void SdlEventPump::HandleWindowEvent(unsigned char windowEvent, InputFrame& frame) {
  const bool wasInForeground = inForeground();
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      break;
    default:
      break;
  }
  // Acts only on the change to background, so a minimise following a focus loss lifts nothing
  // twice. Clearing pointerHeld_ makes Handle ignore the real button-up that may come later.
  if (wasInForeground && !inForeground() && pointerHeld_) {
    frame.pointerReleasedThisFrame = true;
    frame.pointerDown = false;
    pointerHeld_ = false;
  }
}

void SdlEventPump::Handle(const SDL_Event& event, InputFrame& frame) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event, frame);
      break;
    case SDL_MOUSEMOTION:
      frame.pointerPosition = BottomLeft(event.motion.windowID, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || !inForeground()) break;
      frame.pointerPosition = BottomLeft(event.button.windowID, event.button.x, event.button.y);
      frame.pointerPressedThisFrame = true;
      frame.pointerDown = true;
      pointerHeld_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld_) break;
      frame.pointerPosition = BottomLeft(event.button.windowID, event.button.x, event.button.y);
      frame.pointerReleasedThisFrame = true;
      frame.pointerDown = false;
      pointerHeld_ = false;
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

}  // namespace engine
