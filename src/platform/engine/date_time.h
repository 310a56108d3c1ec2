#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Counts must stay within the calendar's ten thousand years.
  static constexpr TimeSpan FromSeconds(int64_t seconds) {
    return TimeSpan(seconds * kTicksPerSecond);
  }
  static constexpr TimeSpan FromMinutes(int64_t minutes) {
    return TimeSpan(minutes * kTicksPerMinute);
  }
  static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * kTicksPerHour); }
  static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * kTicksPerDay); }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr double totalSeconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
  }

  // Components truncate towards zero, so a negative span has negative components.
  // Whole 24-hour periods.
  constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // 0 to 23 (or -23 to 0): the hours left once the days are taken out.
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Local, Utc };

// A calendar date and time of day as people write it; months and days count from 1.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A point in time: ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, read as local or universal time. The range runs to 9999-12-31 23:59:59.9999999.
// Comparisons and differences use the ticks alone, whatever the kinds: convert first to mix.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  constexpr DateTime() = default;  // MinValue(), local
  static constexpr DateTime MinValue(DateTimeKind kind = DateTimeKind::Local) {
    return DateTime(0, kind);
  }
  static constexpr DateTime MaxValue(DateTimeKind kind = DateTimeKind::Local) {
    return DateTime(kMaxTicks, kind);
  }
  // Ticks outside [0, kMaxTicks] are clamped to the ends of the range.
  static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Local) {
    return DateTime(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks), kind);
  }
  // Empty when a field is out of its range (13th month, 30 February, 24 o'clock, year 0).
  static std::optional<DateTime> FromCalendar(const CalendarTime& calendar,
                                              DateTimeKind kind = DateTimeKind::Local);
  // Ticks since 1970-01-01 00:00:00 UTC, as the system clock counts them.
  static constexpr DateTime FromUnixTicks(int64_t ticks) {
    return FromTicks(kUnixEpochTicks + ticks, DateTimeKind::Utc);
  }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr DateTimeKind kind() const { return kind_; }
  CalendarTime calendar() const;
  // Midnight at the start of the same calendar day, same kind.
  DateTime date() const;

  // Arithmetic saturates at MinValue and MaxValue rather than leaving the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime AddDays(int64_t days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddMinutes(int64_t minutes) const { return *this + TimeSpan::FromMinutes(minutes); }

  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Conversions through the system's time zone (the TZ variable, else /etc/localtime).
  // A value of the target kind is returned as it is.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // "M/d/yyyy h:mm:ss AM": the general form used for stored local times, e.g.
  // "1/1/0001 12:00:00 AM" or "12/23/2026 3:07:09 PM". Fractions of a second are dropped.
  std::string ToGeneralString() const;
  // "MM/dd/yyyy HH:mm:ss", independent of any culture, e.g. "12/23/2026 15:07:09".
  std::string ToInvariantString() const;
  // Exact inverses of the forms above; empty on any other text (no surrounding spaces).
  static std::optional<DateTime> ParseGeneral(std::string_view text,
                                              DateTimeKind kind = DateTimeKind::Local);
  static std::optional<DateTime> ParseInvariant(std::string_view text,
                                                DateTimeKind kind = DateTimeKind::Utc);

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Local;
};

}  // namespace engine
