#pragma once

#include "data/records.h"
#include "save/feel_settings.h"

namespace game {

// The two sides of a fight: the player's fighter and the enemies.
enum class Side { Fighter, Enemy };

// The burst where a body was struck.
struct SparkLook {
  Color colour;
  float sizeScale = 1;  // of the burst's authored particle size
};

// A health bar: its fill, and the outline around its track.
struct BarLook {
  Color fill;
  Color trackOutline;
  float trackOutlineWidth = 0;
};

// Looks that tell the fighter's side from the enemies' without leaning on red against green: a
// blue and orange pair (safe for the common colour blindnesses) that also differ in brightness,
// and in size or outline, so they read even in grey.
struct ThreatPalette {
  SparkLook fighterStruck;
  SparkLook enemyStruck;
  BarLook fighterBar;
  BarLook enemyBar;
  Color archerSkin;  // archers stand on leafy stages: a light colour no forest shares
};

// The colour-blind-safe palette when the player chose it; nullptr keeps the authored colours.
[[nodiscard]] const ThreatPalette* ChosenThreatPalette(const FeelSettings& settings);

[[nodiscard]] inline const SparkLook& StruckSpark(const ThreatPalette& palette, Side struck) {
  return struck == Side::Fighter ? palette.fighterStruck : palette.enemyStruck;
}
[[nodiscard]] inline const BarLook& SideBar(const ThreatPalette& palette, Side owner) {
  return owner == Side::Fighter ? palette.fighterBar : palette.enemyBar;
}

}  // namespace game
