// The two text forms of DateTime and their strict parsers.
#include <cstdio>

#include "platform/engine/date_time.h"

namespace engine {
namespace {

// Reads text left to right; every step fails once any step has failed.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  // An unsigned decimal of minDigits to maxDigits digits.
  int Number(int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    while (ok_ && digits < maxDigits && position_ < text_.size() && IsDigit(text_[position_])) {
      value = value * 10 + (text_[position_++] - '0');
      ++digits;
    }
    if (digits < minDigits) ok_ = false;
    return value;
  }

  // True when the literal is next (and consumes it); otherwise leaves the reader as it was.
  bool Accept(std::string_view candidate) {
    if (!ok_ || text_.substr(position_, candidate.size()) != candidate) return false;
    position_ += candidate.size();
    return true;
  }

  void Literal(std::string_view expected) {
    if (!Accept(expected)) ok_ = false;
  }

  void Fail() { ok_ = false; }
  bool succeeded() const { return ok_ && position_ == text_.size(); }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  size_t position_ = 0;
  bool ok_ = true;
};

// "M/d/yyyy H:mm:ss", where the month, day and hour have fieldDigits to 2 digits.
CalendarTime ReadDateAndTime(TextReader& reader, int fieldDigits) {
  CalendarTime calendar;
  calendar.month = reader.Number(fieldDigits, 2);
  reader.Literal("/");
  calendar.day = reader.Number(fieldDigits, 2);
  reader.Literal("/");
  calendar.year = reader.Number(4, 4);
  reader.Literal(" ");
  calendar.hour = reader.Number(fieldDigits, 2);
  reader.Literal(":");
  calendar.minute = reader.Number(2, 2);
  reader.Literal(":");
  calendar.second = reader.Number(2, 2);
  return calendar;
}

std::optional<DateTime> FromReader(const TextReader& reader, const CalendarTime& calendar,
                                   DateTimeKind kind) {
  if (!reader.succeeded()) return std::nullopt;
  return DateTime::FromCalendar(calendar, kind);
}

}  // namespace

std::string DateTime::ToGeneralString() const {
  const CalendarTime c = calendar();
  const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, hour12,
                c.minute, c.second, c.hour < 12 ? "AM" : "PM");
  return text;
}

std::string DateTime::ToInvariantString() const {
  const CalendarTime c = calendar();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour,
                c.minute, c.second);
  return text;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text, DateTimeKind kind) {
  TextReader reader(text);
  CalendarTime calendar = ReadDateAndTime(reader, 1);
  reader.Literal(" ");
  const bool afternoon = reader.Accept("PM");
  if (!afternoon) reader.Literal("AM");
  if (calendar.hour < 1 || calendar.hour > 12) reader.Fail();
  calendar.hour = calendar.hour % 12 + (afternoon ? 12 : 0);
  return FromReader(reader, calendar, kind);
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text, DateTimeKind kind) {
  TextReader reader(text);
  return FromReader(reader, ReadDateAndTime(reader, 2), kind);
}

}  // namespace engine
