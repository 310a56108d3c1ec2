/*
 * Parses a text script of pointer and keyboard events and replays it as frames of input.
 * ParseInputScript reads one event per line and stops at the first bad line with a message that
 * gives its number. Sample then applies the events stored for the requested frame in sequence. It
 * relies on the caller to carry the pointer's position and held state over from the previous
 * frame, because edges are worked out from them.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/engine/quoted_text.h"

namespace engine {
namespace {

// Names as the SDL pump reports them, lower-cased; a script may spell them in any case.
bool IsKnownKeyName(const std::string& name) {
  constexpr std::array<std::string_view, 14> kNamedKeys = {
      "escape", "return", "backspace", "tab",  "space", "delete", "insert",
      "left",   "right",  "up",        "down", "home",  "end",    "menu"};
  const bool letterOrDigit = name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]));
  // Accepts f1 to f12. The length and digit checks come first so that std::stoi sees one or two
  // digits and cannot throw; a lone "f" counts as a letter.
  const bool functionKey =
      name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
      std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c); }) &&
      std::stoi(name.substr(1)) >= 1 && std::stoi(name.substr(1)) <= 12;
  return letterOrDigit || functionKey ||
         std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end();
}

std::string LowerCase(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void ScriptedInput::Sample(std::int64_t frameIndex, InputFrame& frame) {
  auto found = events_.find(frameIndex);
  // With no events the frame keeps what the caller put in it, so a held pointer stays held.
  if (found == events_.end()) return;
  for (const ScriptedEvent& event : found->second) {
    switch (event.kind) {
      case ScriptedEvent::Kind::Press:
        frame.pointerPosition = event.position;
        // A press while the pointer is already down moves it but makes no second press edge.
        if (!frame.pointerDown) frame.pointerPressedThisFrame = true;
        frame.pointerDown = true;
        break;
      case ScriptedEvent::Kind::Move:
        frame.pointerPosition = event.position;
        break;
      case ScriptedEvent::Kind::Release:
        // A release with the pointer up makes no edge. A press and release in the same frame leave
        // both edges set and pointerDown false, so a tap within one frame still shows.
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

// The events are ordered by frame, so the last key is the highest; 0 means an empty script, as
// parsed frames start at 1.
std::int64_t ScriptedInput::lastFrame() const {
  return events_.empty() ? 0 : events_.rbegin()->first;
}

namespace {

// A coordinate written as a plain number; "nan", "inf" and trailing text are refused.
std::optional<float> ReadCoordinate(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(word.c_str(), &end);
  // The whole word must be consumed, so "12px" is refused; a number too large for a float becomes
  // infinite and is refused as well.
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Returns either the filled input or an error text, never a partly read script. A script with no
// events is valid.
InputScriptResult ParseInputScript(const std::string& text, glm::vec2 window) {
  ScriptedInput input;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Holds the line counter by reference, so each message names the line being read at that moment.
  auto fail = [&number](const std::string& why) {
    return InputScriptResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
  };
  while (std::getline(lines, line)) {
    ++number;
    // Cut before splitting into words, so a comment may also follow an event on its line.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameText;
    if (!(words >> frameText)) continue;  // blank or comment only
    std::int64_t frame = 0;
    try {
      std::size_t used = 0;
      // Throws for text that is not a number or does not fit, which the catch reports; used
      // exposes trailing characters, as in "12x", where only 2 of 3 are read.
      frame = std::stoll(frameText, &used);
      if (used != frameText.size() || frame < 1) {
        return fail("bad frame number " + QuotedText(frameText));
      }
    } catch (...) {
      return fail("bad frame number " + QuotedText(frameText));
    }
    std::string verb;
    if (!(words >> verb)) return fail("missing event after the frame number");
    if (verb == "press" || verb == "move") {
      std::string xText;
      std::string yText;
      if (!(words >> xText >> yText)) return fail(verb + " needs <x> <y>");
      const std::optional<float> x = ReadCoordinate(xText);
      const std::optional<float> y = ReadCoordinate(yText);
      if (!x || !y) {
        return fail(verb + " needs numbers, found " + QuotedText(xText) + " " + QuotedText(yText));
      }
      // The far edges count as inside: in a window 100 wide, x = 100 passes and 100.5 fails.
      if (*x < 0 || *x > window.x || *y < 0 || *y > window.y) {
        return fail(verb + " at " + xText + " " + yText + " lies outside the " +
                    std::to_string(static_cast<int>(window.x)) + "x" +
                    std::to_string(static_cast<int>(window.y)) + " window");
      }
      input.At(
          frame,
          {verb == "press" ? ScriptedEvent::Kind::Press : ScriptedEvent::Kind::Move, {*x, *y}, {}});
    } else if (verb == "release") {
      input.Release(frame);
    } else if (verb == "key") {
      std::string name;
      if (!(words >> name)) return fail("key needs a name");
      // Lowered before the lookup, since the known names are lower case, and stored that way for
      // Input::KeyPressed, which compares exactly.
      name = LowerCase(name);
      if (!IsKnownKeyName(name)) return fail("unknown key " + QuotedText(name));
      input.Key(frame, name);
    } else {
      return fail("unknown event " + QuotedText(verb));
    }
    std::string extra;
    // Leftover words fail the script instead of being ignored: "5 release 10 20" is an error,
    // since a release takes no position.
    if (words >> extra) return fail("unexpected " + QuotedText(extra));
  }
  return {std::move(input), ""};
}

}  // namespace engine
