#include "platform/engine/date_time.h"

#include <ctime>

namespace engine {
namespace {

constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
constexpr int64_t DaysSinceYearOne(int year, int month, int day) {
  const int64_t yearsBefore = year - 1;
  const int64_t leapDaysBefore = yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
  const int leapDayThisYear = month > 2 && IsLeapYear(year) ? 1 : 0;
  return yearsBefore * 365 + leapDaysBefore + kDaysBeforeMonth[month - 1] + leapDayThisYear + day -
         1;
}

// The inverse, counting from 0000-03-01 so that the leap day ends each 400-year era
// (H. Hinnant's civil_from_days); every date from year 1 on is in a non-negative era.
constexpr CalendarTime DateFromDaysSinceYearOne(int64_t days) {
  const int64_t sinceMarchOfYearZero = days + 306;
  const int64_t era = sinceMarchOfYearZero / 146097;
  const int64_t dayOfEra = sinceMarchOfYearZero - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarTime date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

static_assert(DaysSinceYearOne(1970, 1, 1) * TimeSpan::kTicksPerDay == DateTime::kUnixEpochTicks);
static_assert(DaysSinceYearOne(10000, 1, 1) * TimeSpan::kTicksPerDay - 1 == DateTime::kMaxTicks);

// The system time zone's offset from UTC, in ticks, at a universal time.
int64_t LocalOffsetAt(int64_t utcTicks) {
  // Rounding towards zero rather than down before 1970 can only matter in the very second of an
  // offset change.
  const auto seconds =
      static_cast<time_t>((utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

}  // namespace

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& calendar, DateTimeKind kind) {
  const CalendarTime& c = calendar;
  const bool valid = c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
                     c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 && c.hour <= 23 &&
                     c.minute >= 0 && c.minute <= 59 && c.second >= 0 && c.second <= 59;
  if (!valid) return std::nullopt;
  const int64_t ticks = DaysSinceYearOne(c.year, c.month, c.day) * TimeSpan::kTicksPerDay +
                        c.hour * TimeSpan::kTicksPerHour + c.minute * TimeSpan::kTicksPerMinute +
                        c.second * TimeSpan::kTicksPerSecond;
  return DateTime(ticks, kind);
}

CalendarTime DateTime::calendar() const {
  CalendarTime calendar = DateFromDaysSinceYearOne(ticks_ / TimeSpan::kTicksPerDay);
  const int64_t secondOfDay = ticks_ % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond;
  calendar.hour = static_cast<int>(secondOfDay / 3600);
  calendar.minute = static_cast<int>(secondOfDay / 60 % 60);
  calendar.second = static_cast<int>(secondOfDay % 60);
  return calendar;
}

DateTime DateTime::date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::operator+(TimeSpan span) const {
  if (span.ticks() > kMaxTicks - ticks_) return MaxValue(kind_);
  if (span.ticks() < -ticks_) return MinValue(kind_);
  return DateTime(ticks_ + span.ticks(), kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the universal time we are looking for: guess with the local ticks,
  // then correct once, which settles every zone whose offset changes by less than a day.
  const int64_t firstGuess = LocalOffsetAt(ticks_);
  const int64_t offset = LocalOffsetAt(ticks_ - firstGuess);
  return FromTicks(ticks_ - offset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return FromTicks(ticks_ + LocalOffsetAt(ticks_), DateTimeKind::Local);
}

}  // namespace engine
