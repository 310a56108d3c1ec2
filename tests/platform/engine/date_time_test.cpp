/*
 * Pins down the date type and its time span: calendar fields to ticks and back, two text forms,
 * arithmetic that stops at the ends of the calendar, and conversion between local and universal
 * time. A date is a count of ticks from the start of year one together with a kind. Tables drive
 * the text and span cases. The zone tests replace the process's TZ variable for their duration, so
 * that their results do not depend on the machine.
 */
#include "platform/engine/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

// Builds a date the test expects to be valid. On a refused calendar it records a failure and
// returns the default date, so the test goes on without reading an empty optional.
DateTime At(CalendarTime calendar, DateTimeKind kind = DateTimeKind::Local) {
  const std::optional<DateTime> time = DateTime::FromCalendar(calendar, kind);
  EXPECT_TRUE(time.has_value());
  return time.value_or(DateTime());
}

bool SameCalendar(const CalendarTime& a, const CalendarTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// One moment in both text forms. The general form uses a 12-hour clock with AM or PM and leaves
// month, day and hour unpadded. The invariant form uses a 24-hour clock and pads to two digits.
// Both write the year with four.
struct TextFormCase {
  CalendarTime calendar;
  const char* general;
  const char* invariant;
};

class DateTimeTextForms : public ::testing::TestWithParam<TextFormCase> {};

TEST_P(DateTimeTextForms, FormatAndParseBackExactly) {
  const TextFormCase& c = GetParam();
  const DateTime time = At(c.calendar);
  EXPECT_TRUE(SameCalendar(time.calendar(), c.calendar));
  EXPECT_EQ(time.ToGeneralString(), c.general);
  EXPECT_EQ(time.ToInvariantString(), c.invariant);
  EXPECT_EQ(DateTime::ParseGeneral(c.general), time);
  EXPECT_EQ(DateTime::ParseInvariant(c.invariant), time);
}

// The rows sit where a 12-hour clock goes wrong: hour 0 is written 12 AM, hour 12 is 12 PM, and
// 11:59:59 stands on either side. The first and last rows are the ends of the calendar, and 2000
// is a leap year because 400 divides it.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeTextForms,
    testing::Values(
        TextFormCase{{1, 1, 1, 0, 0, 0}, "1/1/0001 12:00:00 AM", "01/01/0001 00:00:00"},
        TextFormCase{{2026, 12, 23, 15, 7, 9}, "12/23/2026 3:07:09 PM", "12/23/2026 15:07:09"},
        TextFormCase{{2024, 6, 1, 0, 59, 59}, "6/1/2024 12:59:59 AM", "06/01/2024 00:59:59"},
        TextFormCase{{2024, 6, 1, 11, 59, 59}, "6/1/2024 11:59:59 AM", "06/01/2024 11:59:59"},
        TextFormCase{{2024, 6, 1, 12, 0, 0}, "6/1/2024 12:00:00 PM", "06/01/2024 12:00:00"},
        TextFormCase{{2024, 6, 1, 23, 59, 59}, "6/1/2024 11:59:59 PM", "06/01/2024 23:59:59"},
        TextFormCase{{2024, 2, 29, 8, 30, 0}, "2/29/2024 8:30:00 AM", "02/29/2024 08:30:00"},
        TextFormCase{{2000, 2, 29, 13, 0, 1}, "2/29/2000 1:00:01 PM", "02/29/2000 13:00:01"},
        TextFormCase{{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM", "12/31/9999 23:59:59"}));

TEST(DateTime, MinValueIsTheFirstTickOfYearOne) {
  EXPECT_EQ(DateTime::MinValue().ticks(), 0);
  EXPECT_EQ(DateTime().ToGeneralString(), "1/1/0001 12:00:00 AM");
  EXPECT_EQ(DateTime::ParseGeneral("1/1/0001 12:00:00 AM"), DateTime::MinValue());
}

TEST(DateTime, TicksCountFromYearOne) {
  // There are 730,119 days from the start of year 1 to the start of 2000, at 864,000,000,000 ticks
  // a day.
  EXPECT_EQ(At({2000, 1, 1}).ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(At({1970, 1, 1}).ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(At({1, 1, 2}).ticks(), TimeSpan::kTicksPerDay);
}

TEST(DateTime, FractionsOfASecondAreDroppedFromText) {
  // This is one tick short of the next second, so a formatter that rounded would print 08 in place
  // of 07.
  const DateTime time = DateTime::FromTicks(At({2026, 3, 4, 5, 6, 7}).ticks() + 9'999'999);
  EXPECT_EQ(time.ToGeneralString(), "3/4/2026 5:06:07 AM");
  EXPECT_EQ(time.ToInvariantString(), "03/04/2026 05:06:07");
}

TEST(DateTime, CalendarOutOfRangeIsRefused) {
  // 1900 divides by 100 but not by 400, so it has no 29 February. The remaining entries step just
  // past a limit in year, month, day, hour, minute or second.
  for (const CalendarTime& bad :
       {CalendarTime{0, 1, 1}, CalendarTime{10000, 1, 1}, CalendarTime{2023, 2, 29},
        CalendarTime{1900, 2, 29}, CalendarTime{2024, 4, 31}, CalendarTime{2024, 13, 1},
        CalendarTime{2024, 1, 1, 24}, CalendarTime{2024, 1, 1, 0, 60},
        CalendarTime{2024, 1, 1, 0, 0, -1}}) {
    EXPECT_FALSE(DateTime::FromCalendar(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
  }
}

TEST(DateTime, GeneralParserRejectsOtherText) {
  // Besides impossible dates, the form itself is strict. Hours run from 1 to 12, so 0 and 13 fail
  // even with a marker. Minutes and seconds need two digits, the year four, and the month at most
  // two. The marker must be in capitals, and nothing may stand before or after the text.
  for (const char* text : {"",
                           "garbage",
                           "2/29/2023 1:00:00 AM",
                           "13/1/2024 1:00:00 AM",
                           "0/1/2024 1:00:00 AM",
                           "1/32/2024 1:00:00 AM",
                           "1/1/2024 0:00:00 AM",
                           "1/1/2024 13:00:00 PM",
                           "1/1/2024 1:60:00 AM",
                           "1/1/2024 1:00:60 AM",
                           "1/1/2024 1:0:00 AM",
                           "1/1/24 1:00:00 AM",
                           "1/1/0000 1:00:00 AM",
                           "001/1/2024 1:00:00 AM",
                           " 1/1/2024 1:00:00 AM",
                           "1/1/2024 1:00:00 AM ",
                           "1/1/2024 1:00:00 am",
                           "1/1/2024 1:00:00",
                           "1/1/2024 1:00:00 XM",
                           "1/1/2024 1:00:00 AMX",
                           "01/01/2024 13:00:00",
                           "-1/1/2024 1:00:00 AM"}) {
    EXPECT_FALSE(DateTime::ParseGeneral(text)) << '"' << text << '"';
  }
}

TEST(DateTime, GeneralParserAcceptsLeadingZeros) {
  // One leading zero is allowed on month, day and hour, although the formatter does not write it.
  // 3 PM becomes hour 15.
  EXPECT_EQ(DateTime::ParseGeneral("01/02/2024 03:04:05 PM"), At({2024, 1, 2, 15, 4, 5}));
}

TEST(DateTime, InvariantParserRejectsOtherText) {
  // Here the padding is required, the hour stops at 23, and text in the general form is refused.
  for (const char* text : {"", "1/1/2024 13:00:00", "01/01/2024 24:00:00", "02/30/2024 00:00:00",
                           "01/01/2024 1:00:00 PM", "01/01/2024 01:00", "01/01/2024 01:00:00 ",
                           "01-01-2024 01:00:00", "01/01/0000 00:00:00"}) {
    EXPECT_FALSE(DateTime::ParseInvariant(text)) << '"' << text << '"';
  }
}

TEST(DateTime, ParsersGiveTheRequestedKind) {
  // With no kind given, the two parsers differ: the invariant form yields universal time and the
  // general form local time.
  EXPECT_EQ(DateTime::ParseInvariant("01/01/2024 00:00:00")->kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::ParseGeneral("1/1/2024 12:00:00 AM")->kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::ParseGeneral("1/1/2024 12:00:00 AM", DateTimeKind::Utc)->kind(),
            DateTimeKind::Utc);
}

TEST(DateTime, AddingCrossesMonthYearAndLeapDay) {
  EXPECT_EQ(At({2024, 2, 28, 10}).AddDays(1), At({2024, 2, 29, 10}));
  EXPECT_EQ(At({2023, 2, 28, 10}).AddDays(1), At({2023, 3, 1, 10}));
  EXPECT_EQ(At({2024, 12, 31, 23, 50}).AddMinutes(15), At({2025, 1, 1, 0, 5}));
  // A negative count steps backwards, here onto the leap day.
  EXPECT_EQ(At({2024, 3, 1}).AddDays(-1), At({2024, 2, 29}));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromSeconds(1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  const DateTime middle = At({5000, 6, 15});
  EXPECT_EQ(middle + TimeSpan(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  // The middle date's ticks plus the largest 64-bit value do not fit in 64 bits, so the limit has
  // to be applied without relying on a wrapped sum.
  EXPECT_EQ(middle + TimeSpan(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
}

TEST(DateTime, DifferenceIsATimeSpan) {
  const DateTime start = At({2024, 1, 1, 10, 0, 0});
  const TimeSpan span = At({2024, 1, 2, 11, 30, 20}) - start;
  EXPECT_EQ(span, TimeSpan::FromDays(1) + TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30) +
                      TimeSpan::FromSeconds(20));
  // A difference carries its sign and is not clamped the way a date is.
  EXPECT_LT((DateTime::MinValue() - start).totalSeconds(), 0);
}

TEST(DateTime, CalendarDatesCompareWithoutTheTimeOfDay) {
  const DateTime installed = At({2024, 5, 10, 23, 0, 0}, DateTimeKind::Utc);
  const DateTime lateSameDay = At({2024, 5, 13, 22, 0, 0}, DateTimeKind::Utc);
  const DateTime laterSameDay = At({2024, 5, 13, 23, 30, 0}, DateTimeKind::Utc);
  const DateTime nextDay = At({2024, 5, 14, 0, 30, 0}, DateTimeKind::Utc);
  EXPECT_EQ(laterSameDay.date(), lateSameDay.date());
  EXPECT_GT(nextDay.date(), laterSameDay.date());
  // date() moves to midnight of the same day and keeps the kind, so two times on 13 May compare
  // equal while half past midnight on the 14th is later.
  EXPECT_EQ(laterSameDay.date(), At({2024, 5, 13}, DateTimeKind::Utc));
  EXPECT_EQ(laterSameDay.date().kind(), DateTimeKind::Utc);
  // Whole 24-hour periods since installation.
  EXPECT_EQ((lateSameDay - installed).days(), 2);
  // From 10 May 23:00 to 14 May 00:30 is 3 days and 1.5 hours, which counts as 3. The case above
  // is 2 days and 23 hours, which counts as 2 although the calendar date has moved on by three.
  EXPECT_EQ((nextDay - installed).days(), 3);
}

// The four whole-number parts are what remains after the larger units are taken out, while
// totalSeconds is the entire span, fraction included.
struct SpanCase {
  TimeSpan span;
  int days, hours, minutes, seconds;
  double totalSeconds;
};

class TimeSpanComponents : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanComponents, SplitIntoDaysHoursMinutesSeconds) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(c.span.days(), c.days);
  EXPECT_EQ(c.span.hours(), c.hours);
  EXPECT_EQ(c.span.minutes(), c.minutes);
  EXPECT_EQ(c.span.seconds(), c.seconds);
  EXPECT_DOUBLE_EQ(c.span.totalSeconds(), c.totalSeconds);
}

// 5420 s is 3600 + 1800 + 20, giving 1 h 30 min 20 s. A negative span splits towards zero, so -90
// s is -1 min and -30 s, not -2 min and +30 s. Half a second has no whole seconds, yet its total
// is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeSpanComponents,
    testing::Values(SpanCase{TimeSpan::FromDays(1), 1, 0, 0, 0, 86400},
                    SpanCase{TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), 0, 23, 59, 59,
                             86399},
                    SpanCase{TimeSpan::FromSeconds(5420), 0, 1, 30, 20, 5420},
                    SpanCase{TimeSpan::FromHours(25) + TimeSpan::FromMinutes(5), 1, 1, 5, 0, 90300},
                    SpanCase{TimeSpan::FromSeconds(-90), 0, 0, -1, -30, -90},
                    SpanCase{TimeSpan(TimeSpan::kTicksPerSecond / 2), 0, 0, 0, 0, 0.5}));

// Conversions through a fixed zone, US Eastern (UTC-5, summer UTC-4), written as a POSIX rule so
// that it needs no time-zone database.
class DateTimeZones : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before TZ is overwritten, because the pointer from getenv
    // may no longer hold the old text after setenv.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    // Summer time runs from the second Sunday in March to the first Sunday in November. The C
    // library has to be told through tzset to read the new rule.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
  }
  void TearDown() override {
    // A variable that was unset is removed again rather than set to an empty string, since the two
    // can mean different zones.
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(DateTimeZones, UniversalToLocalFollowsTheZone) {
  const DateTime winter = At({2026, 1, 15, 12, 0, 0}, DateTimeKind::Utc).ToLocalTime();
  const DateTime summer = At({2026, 7, 15, 12, 0, 0}, DateTimeKind::Utc).ToLocalTime();
  // Noon universal time less five hours is 7:00 in winter, and less four hours is 8:00 in summer.
  EXPECT_EQ(winter, At({2026, 1, 15, 7, 0, 0}));
  EXPECT_EQ(winter.kind(), DateTimeKind::Local);
  EXPECT_EQ(summer, At({2026, 7, 15, 8, 0, 0}));
}

TEST_F(DateTimeZones, LocalToUniversalAndBack) {
  // 8 March 2026 at 3:30 comes just after the clocks jump from 2:00 to 3:00, and 1850 lies before
  // the Unix epoch, so its time in seconds is negative.
  for (const DateTime local : {At({2026, 1, 15, 7, 0, 0}), At({2026, 7, 15, 8, 0, 0}),
                               At({2026, 3, 8, 3, 30, 0}), At({1850, 6, 1, 12, 0, 0})}) {
    const DateTime universal = local.ToUniversalTime();
    EXPECT_EQ(universal.kind(), DateTimeKind::Utc);
    EXPECT_EQ(universal.ToLocalTime(), local) << local.ToGeneralString();
  }
  EXPECT_EQ(At({2026, 7, 15, 8, 0, 0}).ToUniversalTime(), At({2026, 7, 15, 12, 0, 0}));
}

TEST_F(DateTimeZones, MinimumDateConvertsWithoutLeavingTheCalendar) {
  // Going west to east adds five hours and stays in range. The other way would fall before year
  // one, so the result stops at the minimum.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), At({1, 1, 1, 5, 0, 0}, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::MinValue(DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue());
}

TEST_F(DateTimeZones, ConvertingToTheSameKindChangesNothing) {
  const DateTime universal = At({2026, 1, 15, 12, 0, 0}, DateTimeKind::Utc);
  EXPECT_EQ(universal.ToUniversalTime(), universal);
  const DateTime local = At({2026, 1, 15, 12, 0, 0});
  EXPECT_EQ(local.ToLocalTime(), local);
}

}  // namespace
}  // namespace engine
