#pragma once

#include <string_view>

namespace engine {

// The full name of a type as the compiler spells it ("game::GameManager"), without RTTI.
template <class T>
constexpr std::string_view FullTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  constexpr std::string_view key = "T = ";
  const auto start = name.find(key) + key.size();
  const auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

// The name without namespaces ("GameManager"): what a created singleton's object is called.
template <class T>
constexpr std::string_view SimpleTypeName() {
  std::string_view full = FullTypeName<T>();
  const auto colon = full.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
