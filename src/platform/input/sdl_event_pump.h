#pragma once

#include "platform/input/input.h"

namespace engine {

// Reads SDL's event queue once per frame: the mouse (which SDL also feeds from the first touch)
// becomes the primary pointer, with y flipped to a bottom-left origin; key presses and typed
// text are passed on; window events are kept for the run loop. Text arrives only while the
// game asks for it: on a phone, taking text means holding the on-screen keyboard up.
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

 private:
  bool quitRequested_ = false;
  bool textInputActive_ = false;
};

}  // namespace engine
