/*
 * Converts single int, float, bool and string fields to JSON values and back. RecordToJson and
 * RecordFromJson reach these overloads field by field, and the vector and enumeration templates
 * build on them. Each reader checks type and range before it assigns, so a refused value leaves
 * the field alone.
 */
#include "save/record_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {

double FloatForJson(float value) {
  char text[32];
  // The shortest form of a float fits well within 32 characters, which leaves room for the
  // terminator that strtod needs and to_chars does not write.
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

nlohmann::ordered_json FieldToJson(int value) {
  return value;
}
nlohmann::ordered_json FieldToJson(float value) {
  return FloatForJson(value);
}
nlohmann::ordered_json FieldToJson(bool value) {
  return value;
}
nlohmann::ordered_json FieldToJson(const std::string& value) {
  return value;
}

bool FieldFromJson(const nlohmann::json& value, int& field) {
  // 5.0 is 5: a record edited by hand or by another tool may write every number as a decimal.
  const bool integral =
      value.is_number_integer() || (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                    std::trunc(value.get<double>()) == value.get<double>());
  if (!integral) return false;
  const double number = value.get<double>();
  // Tested as a double, because casting an out-of-range number to int is undefined: 2147483647
  // passes, 2147483648 is refused.
  if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
    return false;
  }
  field = static_cast<int>(number);
  return true;
}

bool FieldFromJson(const nlohmann::json& value, float& field) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // A number beyond float's range, such as 1e39, is refused rather than stored as infinity.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
  field = static_cast<float>(number);
  return true;
}

bool FieldFromJson(const nlohmann::json& value, bool& field) {
  if (!value.is_boolean()) return false;
  field = value.get<bool>();
  return true;
}

bool FieldFromJson(const nlohmann::json& value, std::string& field) {
  if (!value.is_string()) return false;
  field = value.get<std::string>();
  return true;
}

}  // namespace game
