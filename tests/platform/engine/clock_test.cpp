/*
 * Tests the clocks that supply the current time: one that reads the system and one that moves only
 * when told to. Both are read through UtcNow and Now, and a process-wide current clock can be
 * replaced through SetCurrent.
 */
#include "platform/engine/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

namespace engine {
namespace {

const DateTime kMidday = *DateTime::FromCalendar({2026, 5, 1, 12, 0, 0}, DateTimeKind::Utc);

TEST(Clock, SystemClockReadsTheSystemTime) {
  // std::time counts whole seconds, so this reading is rounded down and cannot lie after the finer
  // one taken next.
  const DateTime before = DateTime::FromUnixTicks(std::time(nullptr) * TimeSpan::kTicksPerSecond);
  const DateTime now = SystemClock().UtcNow();
  EXPECT_EQ(now.kind(), DateTimeKind::Utc);
  EXPECT_GE(now, before);
  EXPECT_LT(now - before, TimeSpan::FromSeconds(5));
}

TEST(Clock, NowIsLocalTime) {
  const SettableClock clock(kMidday);
  EXPECT_EQ(clock.Now(), kMidday.ToLocalTime());
  EXPECT_EQ(clock.Now().kind(), DateTimeKind::Local);
}

TEST(SettableClock, StandsStillUntilSetOrAdvanced) {
  SettableClock clock(kMidday);
  EXPECT_EQ(clock.UtcNow(), kMidday);
  clock.Advance(TimeSpan::FromMinutes(15));
  EXPECT_EQ(clock.UtcNow(), kMidday.AddMinutes(15));
  const DateTime localEvening = *DateTime::FromCalendar({2026, 5, 1, 21, 30, 0});
  // A local time is handed in, yet UtcNow must still answer in universal time.
  clock.Set(localEvening);
  EXPECT_EQ(clock.Now(), localEvening);
  EXPECT_EQ(clock.UtcNow().kind(), DateTimeKind::Utc);
}

TEST(Clock, CurrentIsTheInstalledClockOrTheSystemClock) {
  auto installed = std::make_shared<SettableClock>(kMidday);
  Clock::SetCurrent(installed);
  EXPECT_EQ(&Clock::Current(), installed.get());
  installed->Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(Clock::Current().UtcNow(), kMidday.AddDays(1));

  // Null brings the system clock back, which also keeps the settable one from leaking into later
  // tests.
  Clock::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

}  // namespace
}  // namespace engine
