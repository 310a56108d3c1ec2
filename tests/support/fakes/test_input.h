#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/input/input.h"

namespace test_support {

// Input that a test sets by hand: `next` is what the coming frames see. Edges (press, release,
// keys, text) last one frame; position and held carry on until changed.
class TestInput final : public engine::InputSource {
 public:
  void Press(glm::vec2 at) {
    next.pointerPosition = at;
    next.pointerDown = true;
    next.pointerPressedThisFrame = true;
  }
  void MoveTo(glm::vec2 at) { next.pointerPosition = at; }
  void Release() {
    next.pointerDown = false;
    next.pointerReleasedThisFrame = true;
  }

  void Sample(std::int64_t /*frameIndex*/, engine::InputFrame& frame) override {
    frame = next;
    next.pointerPressedThisFrame = false;
    next.pointerReleasedThisFrame = false;
    next.keysPressed.clear();
    next.text.clear();
  }

  engine::InputFrame next;
};

}  // namespace test_support
