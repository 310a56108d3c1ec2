/*
 * Turns JSON text into checked C++ values. ParseDocument builds the document, and cursors then
 * point into it, each with its own path text and a pointer to the file's sink. Stepping to a field
 * or element makes a new cursor with a longer path, and a step that cannot be made gives a cursor
 * on null. The As readers test the value's type through Expect before converting it. The failed
 * state lives in the sink, so one fault silences every cursor of that file. Document and sink must
 * both outlive the cursors.
 */
#include "data/content/json_cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/engine/quoted_text.h"

namespace game {
namespace {

// Cursors keep a pointer to their value, so the null they fall back on has to be a static object
// and not a temporary.
const nlohmann::json& NullValue() {
  static const nlohmann::json null;
  return null;
}

std::string Found(const nlohmann::json& value) {
  return std::string(", found ") + (value.is_number() ? "a number" : value.type_name());
}

// nlohmann's parse messages read "[json.exception.parse_error.101] parse error at line 1,
// column 2: syntax error ...; last read: '...'". Keep the position and the reason only.
std::string ParseFaultText(std::string message) {
  if (const auto bracket = message.find("] ");
      message.starts_with("[json.exception.") && bracket != std::string::npos) {
    message.erase(0, bracket + 2);
  }
  if (const auto lastRead = message.find("; last read:"); lastRead != std::string::npos) {
    message.erase(lastRead);
  }
  return message;
}

}  // namespace

std::string RangeText(float number) {
  // A stream prints 0.01f as "0.01", where std::to_string would give "0.010000".
  std::ostringstream text;
  text << number;
  return text.str();
}

std::string RangeText(int number) {
  return std::to_string(number);
}

void FaultSink::Report(std::string_view path, std::string_view fault) {
  // Later reports are dropped, so the order of checks in a reader decides which fault is shown.
  if (line_) return;
  line_ = file_ + ": " + std::string(path) + ": " + std::string(fault);
}

std::string Quoted(std::string_view text) {
  return engine::QuotedText(text);
}

nlohmann::json ParseDocument(std::string_view text, FaultSink& sink) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    sink.Report("$", "not valid JSON: " + ParseFaultText(error.what()));
  } catch (const nlohmann::json::exception& error) {  // a number too large for a double
    sink.Report("$", "not readable JSON: " + ParseFaultText(error.what()));
  }
  return nlohmann::json();
}

// False after a fault, which makes GetOr and GetOrIn return their fallbacks. A key whose value is
// null counts as present, so it is read and reported, not replaced by the fallback.
bool JsonCursor::Has(std::string_view key) const {
  return !failed() && value_->is_object() && value_->contains(key);
}

JsonCursor JsonCursor::Field(std::string_view key) const {
  // The longer path goes to the returned cursor only. A missing field is reported at the object
  // that lacks it, such as "$.Enemies[0]: missing field".
  std::string path = path_ + "." + std::string(key);
  if (!failed()) {
    if (!value_->is_object()) {
      Fail("expected an object" + Found(*value_));
    } else if (const auto it = value_->find(key); it != value_->end()) {
      return JsonCursor(*it, std::move(path), *sink_);
    } else {
      Fail("missing field " + Quoted(key));
    }
  }
  return JsonCursor(NullValue(), std::move(path), *sink_);
}

void JsonCursor::ExpectFields(std::initializer_list<std::string_view> known) const {
  if (!Expect(value_->is_object(), "an object")) return;
  for (const auto& [key, value] : value_->items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      Fail("unknown field " + Quoted(key));
      return;
    }
  }
}

std::size_t JsonCursor::Size() const {
  return Expect(value_->is_array(), "an array") ? value_->size() : 0;
}

JsonCursor JsonCursor::Element(std::size_t index) const {
  std::string path = path_ + "[" + std::to_string(index) + "]";
  // Unlike Field, a bad index or a value that is not an array is not reported here; the caller
  // gets a cursor on null.
  if (failed() || !value_->is_array() || index >= value_->size()) {
    return JsonCursor(NullValue(), std::move(path), *sink_);
  }
  return JsonCursor((*value_)[index], std::move(path), *sink_);
}

// The caller computes the condition before the failed test here, so it must be valid to evaluate
// on a null value too.
bool JsonCursor::Expect(bool condition, std::string_view expected) const {
  if (failed()) return false;
  if (!condition) Fail("expected " + std::string(expected) + Found(*value_));
  return condition;
}

std::optional<std::string_view> JsonCursor::EnumText() const {
  if (!Expect(value_->is_string(), "a name")) return std::nullopt;
  // The view points at the string inside the document and is valid only as long as the document
  // is.
  return std::string_view(value_->get_ref<const std::string&>());
}

template <>
int JsonCursor::As<int>() const {
  // 5.0 is read as 5: some editors write every number with a decimal point.
  const bool integral = value_->is_number_integer() ||
                        (value_->is_number_float() && std::isfinite(value_->get<double>()) &&
                         std::trunc(value_->get<double>()) == value_->get<double>());
  if (!Expect(integral, "an integer")) return 0;
  // Going through double lets a large integer be compared before the cast, which would be
  // undefined for a value that does not fit. So 3000000000 is "integer out of range", while
  // 2000000 fits an int and is reported by InRange below.
  const double number = value_->get<double>();
  if (!(std::fabs(number) <= std::numeric_limits<int>::max())) {
    Fail("integer out of range");
    return 0;
  }
  return InRange(static_cast<int>(number), -kLargestContentInteger, kLargestContentInteger);
}

template <>
float JsonCursor::As<float>() const {
  if (!Expect(value_->is_number(), "a number")) return 0;
  const double number = value_->get<double>();
  // Checked before narrowing: 1e39 does not fit a float and stops here, while 5000 fits and is
  // reported by InRange.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
    Fail("number out of range");
    return 0;
  }
  return InRange(static_cast<float>(number), -kLargestContentReal, kLargestContentReal);
}

template <>
bool JsonCursor::As<bool>() const {
  return Expect(value_->is_boolean(), "true or false") && value_->get<bool>();
}

template <>
std::string JsonCursor::As<std::string>() const {
  return Expect(value_->is_string(), "a string") ? value_->get<std::string>() : std::string();
}

template <>
glm::vec3 JsonCursor::As<glm::vec3>() const {
  if (!Expect(value_->is_array() && value_->size() == 3, "[x, y, z]")) return glm::vec3(0);
  // Braced initialisers are evaluated left to right, so the first bad component is the one
  // reported.
  return {Element(0).As<float>(), Element(1).As<float>(), Element(2).As<float>()};
}

template <>
Color JsonCursor::As<Color>() const {
  const bool shaped = value_->is_array() && (value_->size() == 3 || value_->size() == 4);
  if (!Expect(shaped, "a colour [r, g, b] or [r, g, b, a]")) return Color(1);
  // Starting from 1 makes a colour with three channels opaque, as its alpha is never overwritten.
  Color color(1);
  for (std::size_t i = 0; i < value_->size(); ++i) {
    const JsonCursor channel = Element(i);
    color[static_cast<int>(i)] = channel.As<float>();
    // The float reader accepts values up to 1000 in size, so the narrower range is checked here,
    // at the channel's own path.
    if (!failed() && (color[static_cast<int>(i)] < 0 || color[static_cast<int>(i)] > 1)) {
      channel.Fail("colour channel outside [0, 1]");
    }
  }
  return color;
}

}  // namespace game
