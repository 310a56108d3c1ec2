#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

// Names as the screens show them: ASCII letters raised, every other byte kept as it is.
[[nodiscard]] inline std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace game
