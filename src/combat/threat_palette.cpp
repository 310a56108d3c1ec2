#include "combat/threat_palette.h"

namespace game {
namespace {

// From the Okabe and Ito set, chosen to stay apart under protanopia, deuteranopia and
// tritanopia alike.
constexpr Color kSkyBlue{0.34f, 0.71f, 0.91f, 1};    // light: relative luminance about 0.41
constexpr Color kVermillion{0.84f, 0.37f, 0.0f, 1};  // dark: about 0.23
constexpr Color kYellow{0.94f, 0.89f, 0.26f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kNoOutline{0, 0, 0, 0};

constexpr ThreatPalette kColourBlindSafe{
    // The fighter's own wounds burst dark and large; the player's hits light and small.
    .fighterStruck = {.colour = kVermillion, .sizeScale = 1.8f},
    .enemyStruck = {.colour = kSkyBlue, .sizeScale = 1},
    // The player's bar is the light one with a white rim; an enemy's is dark and bare.
    .fighterBar = {.fill = kSkyBlue, .trackOutline = kWhite, .trackOutlineWidth = 8},
    .enemyBar = {.fill = kVermillion, .trackOutline = kNoOutline, .trackOutlineWidth = 0},
    .archerSkin = kYellow,
};

}  // namespace

const ThreatPalette* ChosenThreatPalette(const FeelSettings& settings) {
  return settings.ColourBlindPalette ? &kColourBlindSafe : nullptr;
}

}  // namespace game
