#include "bot/replay/input_recorder.h"

#include <charconv>
#include <string>

namespace bot {
namespace {

// The shortest text that reads back as the same float.
std::string Exact(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

}  // namespace

void InputRecorder::Sample(std::int64_t frameIndex, engine::InputFrame& frame) {
  const glm::vec2 before = frame.pointerPosition;
  if (source_) source_->Sample(frameIndex, frame);
  const std::string at = std::to_string(frameIndex) + " ";
  const std::string position =
      Exact(frame.pointerPosition.x) + " " + Exact(frame.pointerPosition.y);
  const bool pressed = frame.pointerPressedThisFrame;
  const bool released = frame.pointerReleasedThisFrame;
  // Read back in order, so a lift and a new press in one frame keep the finger down.
  if (released && pressed && frame.pointerDown) out_ << at << "release\n";
  if (pressed) {
    out_ << at << "press " << position << "\n";
  } else if (frame.pointerPosition != before) {
    out_ << at << "move " << position << "\n";
  }
  if (released && !(pressed && frame.pointerDown)) out_ << at << "release\n";
  for (const std::string& key : frame.keysPressed) out_ << at << "key " << key << "\n";
}

}  // namespace bot
