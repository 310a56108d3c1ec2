#pragma once

#include "platform/storage/preference_store.h"

namespace game {

enum class FeelLevel : int { Off = 0, Low = 1, Full = 2 };

// How hard the game shakes, buzzes and moves, and which palette marks threats: the player's own
// choices. They live in the preference store, beside the record, so the record's file keeps
// exactly its fields.
struct FeelSettings {
  FeelLevel ScreenShake = FeelLevel::Full;
  FeelLevel Haptics = FeelLevel::Full;
  bool ReducedMotion = false;  // no shake, no flashes, no slow motion, softer pop-ins
  bool ColourBlindPalette = false;

  friend bool operator==(const FeelSettings&, const FeelSettings&) = default;
};

// A missing or unreadable value keeps its default; an unreadable one is logged with its key.
FeelSettings ReadFeelSettings(const engine::PreferenceStore& preferences);
void WriteFeelSettings(engine::PreferenceStore& preferences, const FeelSettings& settings);

// The scale a shake or a buzz is played at: 0, a half, or whole. Reduced motion stills shakes.
float ShakeScale(const FeelSettings& settings);
float HapticsScale(const FeelSettings& settings);
// The scale a pop-in grows to before it settles at 1: `overshoot` as authored, none under
// reduced motion.
float PopInOvershoot(const FeelSettings& settings, float overshoot);

}  // namespace game
