#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The run's trace: one JSON object per line with the frame, the game time in seconds, the
// event's name as the code spells it and its arguments by name. Off unless a file is opened
// (--trace), so recording costs nothing in a normal run. Lets a bug report, a test and a replay
// be followed frame by frame.
class Trace {
 public:
  // Opens (truncating) the trace file; false when it cannot be written.
  static bool Open(const std::string& path);
  static void Close();
  // Whether a line for `event` would go anywhere: an event that is costly to describe (what the
  // screen shows) asks first.
  [[nodiscard]] static bool Wants(std::string_view event);

  // Records `event` with `arguments` (a JSON object) at the current frame and game time.
  static void Record(std::string_view event, const nlohmann::ordered_json& arguments = {});
  // The same with the arguments `describe()` returns, called only when the line goes somewhere:
  // an event recorded all through a fight builds no JSON in a run without a trace.
  template <class Describe>
  requires std::is_invocable_r_v<nlohmann::ordered_json, Describe&>
  static void Record(std::string_view event, Describe&& describe) {
    if (Wants(event)) Record(event, describe());
  }

  // Receives every recorded line as well (tests), or only those of the events named.
  class Capture {
   public:
    explicit Capture(std::vector<std::string> only = {});
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    [[nodiscard]] const std::vector<nlohmann::ordered_json>& lines() const { return lines_; }
    [[nodiscard]] std::vector<std::string> events() const;

   private:
    friend class Trace;
    [[nodiscard]] bool Takes(std::string_view event) const;

    std::vector<std::string> only_;
    std::vector<nlohmann::ordered_json> lines_;
    Capture* previous_;
  };
};

}  // namespace engine
