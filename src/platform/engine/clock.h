#pragma once

#include <memory>

#include "platform/engine/date_time.h"

namespace engine {

// Wall-clock time. The game asks the current clock; tests and the harness install a
// SettableClock so that timers measured in real days and minutes can be driven.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  // Local time through the system's time zone.
  DateTime Now() const { return UtcNow().ToLocalTime(); }

  // The process-wide clock: the system clock unless another was installed.
  // Main thread only.
  static Clock& Current();
  // Installs a clock, or the system clock again when given nullptr.
  static void SetCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
};

// Stands still until it is set or advanced.
class SettableClock final : public Clock {
 public:
  explicit SettableClock(DateTime now) { Set(now); }

  DateTime UtcNow() const override { return utcNow_; }
  // A local time is converted, so Now() gives it back.
  void Set(DateTime now) { utcNow_ = now.ToUniversalTime(); }
  void Advance(TimeSpan span) { utcNow_ = utcNow_ + span; }

 private:
  DateTime utcNow_;
};

}  // namespace engine
