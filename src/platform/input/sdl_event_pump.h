#pragma once

#include "platform/input/input.h"

union SDL_Event;

namespace engine {

// Reads SDL's event queue once per frame: the mouse (which SDL also feeds from the first touch)
// becomes the primary pointer, with y flipped to a bottom-left origin; key presses and typed
// text are passed on; window events are kept for the run loop. Text arrives only while the
// game asks for it: on a phone, taking text means holding the on-screen keyboard up.
// Window events tell whether the game is in the foreground; leaving it lifts a held press, as a
// phone cancels its touches when the app goes away.
class SdlEventPump final : public InputSource {
 public:
  SdlEventPump();
  ~SdlEventPump() override;
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  void Sample(std::int64_t frameIndex, InputFrame& frame) override;

  // Starts or stops taking typed text (and showing the on-screen keyboard); off at first.
  void SetTextInputActive(bool active);
  [[nodiscard]] bool textInputActive() const { return textInputActive_; }

  [[nodiscard]] bool quitRequested() const { return quitRequested_; }
  // Focused and neither minimised nor hidden, as far as the window's events have told.
  [[nodiscard]] bool inForeground() const { return focused_ && !minimised_; }
  // Sleeps until at least one event arrives and takes in every waiting one. Presses and keys
  // in the background are dropped; a release is kept for the next frame.
  void WaitForEvents();
  // Takes in the window's events and a close request without touching the pointer's or the
  // keys', for a played loop whose input comes from elsewhere (a script, the bot) as well.
  void TakeWindowEvents();

 private:
  void Handle(const SDL_Event& event, InputFrame& frame);
  void HandleWindowEvent(unsigned char windowEvent, InputFrame& frame);

  bool quitRequested_ = false;
  bool textInputActive_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool pointerHeld_ = false;
  bool releasePending_ = false;  // a press ended while no frame was running
};

}  // namespace engine
