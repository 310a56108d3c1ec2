/*
 * Each line goes first to the capture list, if one is set, and then, if the switch is on, to the
 * sink or stderr. One process-wide state is shared by all of this; its mutex guards the sink, the
 * capture pointer and the captured lines, while the switch is atomic and needs no lock.
 */
#include "platform/engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::atomic<bool> enabled{true};
  Log::Sink sink;
  std::vector<std::string>* capture = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // Held through the sink call, so a sink must not log or replace the sink: the mutex is not
  // recursive.
  std::lock_guard lock(state.mutex);
  if (state.capture) state.capture->emplace_back(message);
  if (!state.enabled.load()) return;
  if (state.sink) {
    state.sink(level, message);
  } else {
    // The view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
  }
}

void Log::SetEnabled(bool enabled) {
  State().enabled.store(enabled);
}
bool Log::Enabled() {
  return State().enabled.load();
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

namespace {
// One list serves every LogCapture: constructing one empties it, and destroying one stops
// capturing, so their lifetimes must not overlap.
std::vector<std::string>& CapturedLines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  CapturedLines().clear();
  State().capture = &CapturedLines();
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  State().capture = nullptr;
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  return CapturedLines();
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  int count = 0;
  for (const std::string& line : Lines()) {
    if (line.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  CapturedLines().clear();
}

}  // namespace engine
