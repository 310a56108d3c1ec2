#include "platform/input/input.h"

#include <algorithm>

namespace engine {

void Input::Sample(std::int64_t frameIndex) {
  InputFrame next;
  next.pointerPosition = frame_.pointerPosition;
  next.pointerDown = frame_.pointerDown;
  if (source_) source_->Sample(frameIndex, next);
  frame_ = std::move(next);
}

bool Input::KeyPressed(std::string_view key) const {
  return std::find(frame_.keysPressed.begin(), frame_.keysPressed.end(), key) !=
         frame_.keysPressed.end();
}

}  // namespace engine
