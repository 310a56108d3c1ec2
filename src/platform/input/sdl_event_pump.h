#pragma once

#include "platform/input/input.h"

namespace engine {

// Reads SDL's event queue once per frame: the mouse (which SDL also feeds from the first touch)
// becomes the primary pointer, with y flipped to a bottom-left origin; key presses and typed
// text are passed on; window events are kept for the run loop.
class SdlEventPump final : public InputSource {
 public:
  SdlEventPump();
  ~SdlEventPump() override;
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  void Sample(std::int64_t frameIndex, InputFrame& frame) override;

  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace engine
