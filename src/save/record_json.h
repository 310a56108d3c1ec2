#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// The JSON form of plain records that list their fields through VisitFields(record, visit):
// an object whose keys are the field names in field order; numbers, booleans, strings, arrays
// and nested objects; enumerations as their integers.
namespace game {

template <class T>
concept FieldRecord = requires(T& record) {
  VisitFields(record, [](std::string_view, auto&) {});
};

template <class T>
concept IntegerEnum = std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t);

// The float written as the double nearest its shortest decimal form, so that 0.1f is stored
// as 0.1 and not as 0.10000000149011612.
double FloatForJson(float value);

// The field's JSON value.
nlohmann::ordered_json FieldToJson(int value);
nlohmann::ordered_json FieldToJson(float value);
nlohmann::ordered_json FieldToJson(bool value);
nlohmann::ordered_json FieldToJson(const std::string& value);
template <IntegerEnum E>
nlohmann::ordered_json FieldToJson(E value) {
  return static_cast<std::int32_t>(value);
}
template <class T>
nlohmann::ordered_json FieldToJson(const std::vector<T>& values);
template <FieldRecord R>
nlohmann::ordered_json FieldToJson(const R& record);

// Reads `value` into `field` when it has the field's type; false (and `field` untouched)
// otherwise. Integers must fit 32 bits; a decimal with no fraction (5.0) is an integer.
bool FieldFromJson(const nlohmann::json& value, int& field);
bool FieldFromJson(const nlohmann::json& value, float& field);
bool FieldFromJson(const nlohmann::json& value, bool& field);
bool FieldFromJson(const nlohmann::json& value, std::string& field);
template <IntegerEnum E>
bool FieldFromJson(const nlohmann::json& value, E& field) {
  int raw = 0;
  if (!FieldFromJson(value, raw)) return false;
  field = static_cast<E>(raw);  // undeclared values are left to the record's own checks
  return true;
}
template <class T>
bool FieldFromJson(const nlohmann::json& value, std::vector<T>& field);
template <FieldRecord R>
bool FieldFromJson(const nlohmann::json& value, R& record);

// Compact object of every field, in field order.
template <FieldRecord R>
nlohmann::ordered_json RecordToJson(const R& record) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  VisitFields(record, [&](std::string_view key, const auto& field) {
    object[std::string(key)] = FieldToJson(field);
  });
  return object;
}

// Reads the fields present in `object` into `record`. Absent keys keep the record's values,
// unknown keys are ignored, and a field of the wrong type keeps its value and is named in the
// returned list (so one damaged field does not cost the whole record).
template <FieldRecord R>
std::vector<std::string> RecordFromJson(const nlohmann::json& object, R& record) {
  std::vector<std::string> mistyped;
  VisitFields(record, [&](std::string_view key, auto& field) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    std::remove_reference_t<decltype(field)> read = field;
    if (FieldFromJson(*it, read)) {
      field = std::move(read);
    } else {
      mistyped.emplace_back(key);
    }
  });
  return mistyped;
}

// The record's file text: compact, and never failing on its content (invalid UTF-8, say from a
// name typed on a broken keyboard, is replaced rather than thrown on).
template <FieldRecord R>
std::string RecordToText(const R& record) {
  return RecordToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <FieldRecord R>
struct RecordParse {
  std::optional<R> record;            // empty when the text is not a JSON object
  std::string failure;                // why, when record is empty
  std::vector<std::string> mistyped;  // fields that kept their default
};

// The record from a file's text; absent keys keep their defaults, unknown keys are ignored.
template <FieldRecord R>
RecordParse<R> ParseRecordText(std::string_view text) {
  RecordParse<R> parse;
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    parse.failure = "the text is not valid JSON";
  } else if (!document.is_object()) {
    parse.failure = std::string("expected a JSON object, found ") + document.type_name();
  } else {
    parse.record.emplace();
    parse.mistyped = RecordFromJson(document, *parse.record);
  }
  return parse;
}

template <class T>
nlohmann::ordered_json FieldToJson(const std::vector<T>& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const T& value : values) array.push_back(FieldToJson(value));
  return array;
}

template <FieldRecord R>
nlohmann::ordered_json FieldToJson(const R& record) {
  return RecordToJson(record);
}

template <class T>
bool FieldFromJson(const nlohmann::json& value, std::vector<T>& field) {
  if (!value.is_array()) return false;
  std::vector<T> read(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!FieldFromJson(value[i], read[i])) return false;
  }
  field = std::move(read);
  return true;
}

// A nested record must be an object; its own mistyped fields keep their defaults.
template <FieldRecord R>
bool FieldFromJson(const nlohmann::json& value, R& record) {
  if (!value.is_object()) return false;
  RecordFromJson(value, record);
  return true;
}

}  // namespace game
