#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// What the input devices did during one frame, in window pixels with the origin at the
// bottom-left and y up.
struct InputFrame {
  glm::vec2 pointerPosition{0.0f};
  bool pointerDown = false;               // held at the end of the frame
  bool pointerPressedThisFrame = false;   // went down during the frame
  bool pointerReleasedThisFrame = false;  // went up during the frame
  std::vector<std::string> keysPressed;   // lower-case key names: "k", "escape", "return"
  std::string text;                       // UTF-8 text typed during the frame
};

// Where frames of input come from: the SDL event pump, a script, or a test.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Fills `frame` with what happened during frame number `frameIndex` (counted from 1).
  virtual void Sample(std::int64_t frameIndex, InputFrame& frame) = 0;
};

// The primary pointer (left mouse button or first touch) and the keyboard, as the game reads
// them. Edges (pressed, released) last exactly one frame; held is also true on the press frame.
class Input {
 public:
  void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
  [[nodiscard]] InputSource* source() const { return source_.get(); }

  void Sample(std::int64_t frameIndex);

  [[nodiscard]] glm::vec2 pointerPosition() const { return frame_.pointerPosition; }
  [[nodiscard]] bool pointerPressed() const { return frame_.pointerPressedThisFrame; }
  [[nodiscard]] bool pointerHeld() const {
    return frame_.pointerDown || frame_.pointerPressedThisFrame;
  }
  [[nodiscard]] bool pointerReleased() const { return frame_.pointerReleasedThisFrame; }
  [[nodiscard]] bool KeyPressed(std::string_view key) const;
  [[nodiscard]] const std::string& textEntered() const { return frame_.text; }
  [[nodiscard]] const InputFrame& frame() const { return frame_; }

 private:
  std::shared_ptr<InputSource> source_;
  InputFrame frame_;
};

}  // namespace engine
