#pragma once
// Reading a captured trace the way the tests ask of it: the lines of one event, how many there
// were, and the blows of one kind the fighter took.

#include <algorithm>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/trace.h"

namespace test_support {

// The captured lines of `event`, in the order they were recorded.
[[nodiscard]] inline std::vector<nlohmann::ordered_json> TracedLines(
    const engine::Trace::Capture& trace, std::string_view event) {
  std::vector<nlohmann::ordered_json> found;
  std::ranges::copy_if(trace.lines(), std::back_inserter(found),
                       [&](const nlohmann::ordered_json& line) { return line["event"] == event; });
  return found;
}

[[nodiscard]] inline int TracedCount(const engine::Trace::Capture& trace, std::string_view event) {
  return static_cast<int>(std::ranges::count_if(
      trace.lines(), [&](const nlohmann::ordered_json& line) { return line["event"] == event; }));
}

// How many blows from `source` ("melee", "arrow", "bomb", "flyer") the fighter has taken.
[[nodiscard]] inline int BlowsBy(const engine::Trace::Capture& trace, std::string_view source) {
  return static_cast<int>(
      std::ranges::count_if(trace.lines(), [&](const nlohmann::ordered_json& line) {
        return line["event"] == "PlayerDamaged" && line["by"] == source;
      }));
}

}  // namespace test_support
