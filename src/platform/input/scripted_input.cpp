#include "platform/input/scripted_input.h"

#include <sstream>

namespace engine {

void ScriptedInput::Sample(std::int64_t frameIndex, InputFrame& frame) {
  auto found = events_.find(frameIndex);
  if (found == events_.end()) return;
  for (const ScriptedEvent& event : found->second) {
    switch (event.kind) {
      case ScriptedEvent::Kind::Press:
        frame.pointerPosition = event.position;
        if (!frame.pointerDown) frame.pointerPressedThisFrame = true;
        frame.pointerDown = true;
        break;
      case ScriptedEvent::Kind::Move:
        frame.pointerPosition = event.position;
        break;
      case ScriptedEvent::Kind::Release:
        if (frame.pointerDown || frame.pointerPressedThisFrame)
          frame.pointerReleasedThisFrame = true;
        frame.pointerDown = false;
        break;
      case ScriptedEvent::Kind::Key:
        frame.keysPressed.push_back(event.value);
        break;
      case ScriptedEvent::Kind::Text:
        frame.text += event.value;
        break;
    }
  }
}

std::int64_t ScriptedInput::lastFrame() const {
  return events_.empty() ? 0 : events_.rbegin()->first;
}

InputScriptResult ParseInputScript(const std::string& text) {
  ScriptedInput input;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&number](const std::string& why) {
    return InputScriptResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText;
    if (!(words >> frameText)) continue;  // blank or comment only
    std::int64_t frame = 0;
    try {
      std::size_t used = 0;
      frame = std::stoll(frameText, &used);
      if (used != frameText.size() || frame < 1)
        return fail("bad frame number '" + frameText + "'");
    } catch (...) {
      return fail("bad frame number '" + frameText + "'");
    }
    std::string verb;
    if (!(words >> verb)) return fail("missing event after the frame number");
    if (verb == "press" || verb == "move") {
      float x = 0;
      float y = 0;
      if (!(words >> x >> y)) return fail(verb + " needs <x> <y>");
      input.At(
          frame,
          {verb == "press" ? ScriptedEvent::Kind::Press : ScriptedEvent::Kind::Move, {x, y}, {}});
    } else if (verb == "release") {
      input.Release(frame);
    } else if (verb == "key") {
      std::string name;
      if (!(words >> name)) return fail("key needs a name");
      input.Key(frame, name);
    } else {
      return fail("unknown event '" + verb + "'");
    }
    std::string extra;
    if (words >> extra) return fail("unexpected '" + extra + "'");
  }
  return {std::move(input), ""};
}

}  // namespace engine
