#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input.h"

namespace engine {

// One scripted happening of the pointer or keyboard.
struct ScriptedEvent {
  enum class Kind { Press, Move, Release, Key, Text };
  Kind kind = Kind::Move;
  glm::vec2 position{0.0f};  // Press, Move: window pixels, origin bottom-left
  std::string value;         // Key: the key's name; Text: the typed text
};

// Input played from a script, by frame number: tests, replays and the command line's --input.
// A press and a release in the same frame both register (a tap).
class ScriptedInput final : public InputSource {
 public:
  void At(std::int64_t frame, ScriptedEvent event) { events_[frame].push_back(std::move(event)); }
  void Press(std::int64_t frame, glm::vec2 position) {
    At(frame, {ScriptedEvent::Kind::Press, position, {}});
  }
  void Move(std::int64_t frame, glm::vec2 position) {
    At(frame, {ScriptedEvent::Kind::Move, position, {}});
  }
  void Release(std::int64_t frame) { At(frame, {ScriptedEvent::Kind::Release, {}, {}}); }
  void Key(std::int64_t frame, std::string name) {
    At(frame, {ScriptedEvent::Kind::Key, {}, std::move(name)});
  }
  void Type(std::int64_t frame, std::string text) {
    At(frame, {ScriptedEvent::Kind::Text, {}, std::move(text)});
  }

  void Sample(std::int64_t frameIndex, InputFrame& frame) override;
  [[nodiscard]] std::int64_t lastFrame() const;

 private:
  std::map<std::int64_t, std::vector<ScriptedEvent>> events_;
};

struct InputScriptResult {
  std::optional<ScriptedInput> input;
  std::string error;  // "line N: what is wrong" when the script is malformed
};

// The desktop window's size, in the pixels that scripts give positions in.
inline constexpr glm::vec2 kScriptWindowSize{540, 960};

// Reads the text form: one event per line, `<frame> press <x> <y>`, `<frame> move <x> <y>`,
// `<frame> release`, `<frame> key <name>`; `#` starts a comment; blank lines are ignored.
// Positions must be finite and inside the window; text quoted in an error is escaped and cut.
[[nodiscard]] InputScriptResult ParseInputScript(const std::string& text,
                                                 glm::vec2 window = kScriptWindowSize);

}  // namespace engine
