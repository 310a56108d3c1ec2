#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// UI colours are straight (not premultiplied) RGBA in [0,1].
using Color = glm::vec4;

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

inline Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

// 0xRRGGBB with full opacity.
Color ColorFromRgb(std::uint32_t rgb);

// Accepts "#RRGGBB", "#RRGGBBAA" (either case) and the names rich text uses ("red", "white",
// "grey"/"gray", "orange", ...); nullopt for anything else.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
