/*
 * Turns packed integers and text into colours with channels from 0 to 1. ParseColor takes a
 * leading '#' as hex digits and looks anything else up in a table of names; both routes end in the
 * same byte-to-float conversion.
 */
#include "platform/ui/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// Names must be lower case, because ParseColor lowers its input before comparing. The search is
// linear, so the order is free.
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFF},      NamedColor{"black", 0x000000},
    NamedColor{"blue", 0x0000FF},      NamedColor{"brown", 0xA52A2A},
    NamedColor{"cyan", 0x00FFFF},      NamedColor{"darkblue", 0x0000A0},
    NamedColor{"fuchsia", 0xFF00FF},   NamedColor{"gray", 0x808080},
    NamedColor{"green", 0x008000},     NamedColor{"grey", 0x808080},
    NamedColor{"lightblue", 0xADD8E6}, NamedColor{"lime", 0x00FF00},
    NamedColor{"magenta", 0xFF00FF},   NamedColor{"maroon", 0x800000},
    NamedColor{"navy", 0x000080},      NamedColor{"olive", 0x808000},
    NamedColor{"orange", 0xFFA500},    NamedColor{"purple", 0x800080},
    NamedColor{"red", 0xFF0000},       NamedColor{"silver", 0xC0C0C0},
    NamedColor{"teal", 0x008080},      NamedColor{"white", 0xFFFFFF},
    NamedColor{"yellow", 0xFFFF00},
};

// One bad character rejects the whole string. Eight digits fill the 32 bits exactly, and the
// caller lets no more through. "1f" gives 1 * 16 + 15 = 31.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  std::uint32_t value = 0;
  for (const char c : digits) {
    // The cast matters: std::tolower is undefined for negative char values other than EOF.
    const int lower = std::tolower(static_cast<unsigned char>(c));
    int digit = 0;
    if (lower >= '0' && lower <= '9') {
      digit = lower - '0';
    } else if (lower >= 'a' && lower <= 'f') {
      digit = lower - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// For 0xFFA500 and shift 8 the byte is 0xA5, so the result is 165 / 255, about 0.647.
float Channel(std::uint32_t value, int shift) {
  return static_cast<float>((value >> shift) & 0xFF) / 255.0f;
}

}  // namespace

Color ColorFromRgb(std::uint32_t rgb) {
  return {Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), 1.0f};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view digits = text.substr(1);
    // Checked before parsing, so short forms such as "#FFF" and a lone "#" are refused.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::optional<std::uint32_t> value = ParseHex(digits);
    if (!value) return std::nullopt;
    if (digits.size() == 6) return ColorFromRgb(*value);
    // With eight digits alpha takes the lowest byte, which puts each colour channel 8 bits higher
    // than in ColorFromRgb.
    return Color{Channel(*value, 24), Channel(*value, 16), Channel(*value, 8), Channel(*value, 0)};
  }
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto found = std::ranges::find(kNamedColors, lower, &NamedColor::name);
  // Empty text also ends here, since it matches no name.
  if (found == kNamedColors.end()) return std::nullopt;
  return ColorFromRgb(found->rgb);
}

}  // namespace engine
