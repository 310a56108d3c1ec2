/*
 * Sends trace events as JSON objects to an optional file and an optional in-memory capture. Both
 * destinations sit in one shared state that Record consults on each call. Captures nest: a new one
 * takes over from the current one and its destructor puts that one back, so captures must be
 * destroyed in reverse order of creation.
 */
#include "platform/engine/trace.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {
namespace {

struct TraceState {
  std::unique_ptr<std::ofstream> file;
  Trace::Capture* capture = nullptr;
};

TraceState& State() {
  static TraceState state;
  return state;
}

}  // namespace

bool Trace::Open(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
  // A failed open returns before the move below, so a trace file already open keeps receiving
  // lines.
  if (!*file) return false;
  State().file = std::move(file);
  return true;
}

void Trace::Close() {
  State().file.reset();
}

bool Trace::Wants(std::string_view event) {
  return State().file || (State().capture && State().capture->Takes(event));
}

void Trace::Record(std::string_view event, const nlohmann::ordered_json& arguments) {
  if (!Wants(event)) return;
  nlohmann::ordered_json line;
  Engine* engine = Engine::TryCurrent();
  line["frame"] = engine ? engine->time().frameCount() : 0;
  line["t"] = engine ? engine->time().timeSeconds() : 0.0;
  line["event"] = event;
  if (arguments.is_object()) {
    // An argument called "frame", "t" or "event" replaces the value set above.
    for (const auto& [key, value] : arguments.items()) line[key] = value;
  }
  if (State().file) *State().file << line.dump() << '\n' << std::flush;
  // Asked again because Wants also passes when only the file takes the event.
  if (State().capture && State().capture->Takes(event)) {
    State().capture->lines_.push_back(std::move(line));
  }
}

Trace::Capture::Capture(std::vector<std::string> only)
    : only_(std::move(only)), previous_(State().capture) {
  State().capture = this;
}

bool Trace::Capture::Takes(std::string_view event) const {
  return only_.empty() || std::find(only_.begin(), only_.end(), event) != only_.end();
}
Trace::Capture::~Capture() {
  State().capture = previous_;
}

std::vector<std::string> Trace::Capture::events() const {
  std::vector<std::string> names;
  for (const auto& line : lines_) names.push_back(line["event"].get<std::string>());
  return names;
}

}  // namespace engine
