#pragma once

#include <optional>

#include "data/enums.h"
#include "platform/engine/date_time.h"

namespace game {

// The wall-clock periods (the missions' day, the next ticket) keep their due time in the
// preference store as local date-time text.

// The stored due time; empty when its text cannot be read back as a date-time. A missing entry
// reads as the earliest date-time, so a first start counts as overdue.
[[nodiscard]] std::optional<engine::DateTime> ReadStoredTime(TimeStamp key);
// Starts a period of `length` from now: stores its due time and returns it.
engine::DateTime StoreTimeFromNow(TimeStamp key, engine::TimeSpan length);
// Local time now, from the process's clock.
[[nodiscard]] engine::DateTime LocalNow();

}  // namespace game
