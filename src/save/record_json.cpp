#include "save/record_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {

double FloatForJson(float value) {
  char text[32];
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
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    field = static_cast<int>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return false;
  }
  field = static_cast<int>(number);
  return true;
}

bool FieldFromJson(const nlohmann::json& value, float& field) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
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
