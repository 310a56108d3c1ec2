#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::Sample(std::int64_t frameIndex) {
  InputFrame next;
  next.pointerPosition = frame_.pointerPosition;
  next.pointerDown = frame_.pointerDown;
  if (source_) source_->Sample(frameIndex, next);
  // A position that is not finite (a broken driver or a test's fake) would turn every pointer
  // delta, and the hand that follows it, into NaN: the pointer stays where it was instead.
  if (!std::isfinite(next.pointerPosition.x) || !std::isfinite(next.pointerPosition.y)) {
    next.pointerPosition = frame_.pointerPosition;
  }
  frame_ = std::move(next);
}

bool Input::KeyPressed(std::string_view key) const {
  return std::find(frame_.keysPressed.begin(), frame_.keysPressed.end(), key) !=
         frame_.keysPressed.end();
}

}  // namespace engine
