#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Thread-safe: the analytics start-up check may log from a worker thread.
// The game switches it off at start-up; tests capture it to read what was written.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  [[nodiscard]] static bool Enabled();

  // Replaces where lines go (stderr by default); an empty sink restores stderr.
  static void SetSink(Sink sink);
};

// Captures every line written while it lives, whatever the enabled switch says, so tests can
// read the lines the game would log even though start-up turns the log off.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<std::string> Lines() const;
  [[nodiscard]] bool Contains(std::string_view fragment) const;
  [[nodiscard]] int Count(std::string_view fragment) const;
  void Clear();
};

}  // namespace engine
