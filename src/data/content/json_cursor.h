#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "data/enum_names.h"
#include "data/records.h"
#include "platform/storage/result.h"

// Reading one content file with a JSON path kept at every step. The first fault met is the one
// reported; after it every read returns a default and reports nothing, so a reader can be
// written straight through and checked once at the end.
namespace game {

// The first fault of one file.
class FaultSink {
 public:
  explicit FaultSink(std::string file) : file_(std::move(file)) {}

  void Report(std::string_view path, std::string_view fault);
  bool failed() const { return line_.has_value(); }
  engine::Failure fault() const { return engine::Failure{line_.value_or("")}; }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::optional<std::string> line_;
};

// Every number in the content lies within these, whatever its field: far beyond anything
// authored (lengths in metres, angles in degrees, prices in coins), and small enough that the
// game's sums and products of a few of them stay finite and inside an int.
inline constexpr int kLargestContentInteger = 1'000'000;
inline constexpr float kLargestContentReal = 1'000.0f;

// A bound as a message shows it.
std::string RangeText(float number);
std::string RangeText(int number);

// Makes a text safe to put inside a one-line message: quoted, control characters escaped,
// long texts cut.
std::string Quoted(std::string_view text);

// Parses a whole file; a syntax error is reported at "$" with the parser's line and column
// (never with the text read, which could be a secret). Returns a null document on failure.
nlohmann::json ParseDocument(std::string_view text, FaultSink& sink);

class JsonCursor {
 public:
  JsonCursor(const nlohmann::json& value, std::string path, FaultSink& sink)
      : value_(&value), path_(std::move(path)), sink_(&sink) {}

  const std::string& path() const { return path_; }
  bool failed() const { return sink_->failed(); }
  void Fail(std::string_view fault) const { sink_->Report(path_, fault); }

  // Objects. Reading a missing field reports it and yields a cursor on null.
  bool Has(std::string_view key) const;
  JsonCursor Field(std::string_view key) const;
  // Reports a value that is not an object, or a field outside `known` (catches misspelt
  // optional fields, which would otherwise be silently ignored).
  void ExpectFields(std::initializer_list<std::string_view> known) const;

  // Arrays. Size() is 0 for a value that is not an array (reported) and after any fault.
  std::size_t Size() const;
  JsonCursor Element(std::size_t index) const;
  // read(element cursor) for every element, in order.
  template <class Read>
  auto Map(Read&& read) const {
    std::vector<decltype(read(Element(0)))> out;
    const std::size_t count = Size();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(read(Element(i)));
    return out;
  }

  // Scalars: int, float, bool, std::string, glm::vec3 ([x, y, z]), Color ([r, g, b] or
  // [r, g, b, a], channels in [0, 1]) and every named enumeration (by name).
  template <class T>
  T As() const;

  template <class T>
  T Get(std::string_view key) const {
    return Field(key).As<T>();
  }
  template <class T>
  T GetOr(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }

  // A number that must lie in [least, most]; one outside is reported at its field.
  template <class T>
  T GetIn(std::string_view key, T least, T most) const {
    return Field(key).InRange(Get<T>(key), least, most);
  }
  template <class T>
  T GetOrIn(std::string_view key, T fallback, T least, T most) const {
    return Has(key) ? GetIn<T>(key, least, most) : fallback;
  }
  // `value` (read from this cursor), reported when outside [least, most].
  template <class T>
  T InRange(T value, T least, T most) const {
    if (!failed() && !(value >= least && value <= most)) {
      Fail("must lie in [" + RangeText(least) + ", " + RangeText(most) + "]");
    }
    return value;
  }

 private:
  bool Expect(bool condition, std::string_view expected) const;
  std::optional<std::string_view> EnumText() const;
  template <NamedEnum E>
  E ReadEnum() const;

  const nlohmann::json* value_;
  std::string path_;
  FaultSink* sink_;
};

template <NamedEnum E>
E JsonCursor::ReadEnum() const {
  const std::optional<std::string_view> text = EnumText();
  if (!text) return E{};
  if (const std::optional<E> value = ParseEnum<E>(*text)) return *value;
  Fail("unknown " + std::string(EnumNames<E>::kTypeName) + " " + Quoted(*text));
  return E{};
}

template <class T>
T JsonCursor::As() const {
  if constexpr (NamedEnum<T>) {
    return ReadEnum<T>();
  } else {
    static_assert(sizeof(T) == 0, "no content reader for this type");
  }
}

template <>
int JsonCursor::As<int>() const;
template <>
float JsonCursor::As<float>() const;
template <>
bool JsonCursor::As<bool>() const;
template <>
std::string JsonCursor::As<std::string>() const;
template <>
glm::vec3 JsonCursor::As<glm::vec3>() const;
template <>
Color JsonCursor::As<Color>() const;

}  // namespace game
