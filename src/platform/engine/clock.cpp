/*
 * Keeps the process-wide clock in a function-local static, built on first use, and converts the
 * standard system clock's time to 100 ns ticks.
 */
#include "platform/engine/clock.h"

#include <chrono>

namespace engine {
namespace {

std::shared_ptr<Clock>& InstalledClock() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace

// The reference is good only while that clock stays installed or is owned elsewhere.
Clock& Clock::Current() {
  return *InstalledClock();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
  InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace engine
