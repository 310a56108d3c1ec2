/*
 * Loads and stores the player's feel choices as single digits in the preference store, and turns
 * them into the scales that effects are played at. Reading goes through ReadChoice, which checks
 * the digit against the highest one allowed, and each key stands alone, so one bad value does not
 * disturb the rest. The scale functions keep no state and work from the settings they are given.
 */
#include "save/feel_settings.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/log.h"

namespace game {
namespace {

// These keys are shared by reading and writing; renaming one would leave a player's stored choice
// unread and bring back the default.
constexpr std::string_view kScreenShake = "ScreenShake";
constexpr std::string_view kHaptics = "Haptics";
constexpr std::string_view kReducedMotion = "ReducedMotion";
constexpr std::string_view kColourBlindPalette = "ColourBlindPalette";

// Reads a small whole number in [0, highest]; anything else keeps the fallback.
int ReadChoice(const engine::PreferenceStore& preferences, std::string_view key, int highest,
               int fallback) {
  const std::optional<std::string> text = preferences.Get(key);
  if (!text) return fallback;
  // Exactly one character is accepted: with highest 2, "1" gives 1, while "3", "02" and an empty
  // text keep the fallback. The single digit also means highest must not exceed 9.
  if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '0' + highest) {
    return (*text)[0] - '0';
  }
  engine::Log::Warning(std::string(engine::PreferenceStore::kFileName) + ": " + std::string(key) +
                       " has the unreadable value \"" + *text + "\"; the default is kept");
  return fallback;
}

FeelLevel ReadLevel(const engine::PreferenceStore& preferences, std::string_view key,
                    FeelLevel fallback) {
  // The 2 is the value of FeelLevel::Full; a level added above it would be refused here until this
  // limit is raised.
  return static_cast<FeelLevel>(ReadChoice(preferences, key, 2, static_cast<int>(fallback)));
}

bool ReadSwitch(const engine::PreferenceStore& preferences, std::string_view key, bool fallback) {
  return ReadChoice(preferences, key, 1, fallback ? 1 : 0) == 1;
}

float LevelScale(FeelLevel level) {
  switch (level) {
    case FeelLevel::Off:
      return 0.0f;
    case FeelLevel::Low:
      return 0.5f;
    case FeelLevel::Full:
      return 1.0f;
  }
  // Reached only by a value outside the enumerators, which is then played at full strength.
  return 1.0f;
}

}  // namespace

FeelSettings ReadFeelSettings(const engine::PreferenceStore& preferences) {
  // The fallbacks come from the struct's own initialisers, so a default is changed in one place.
  const FeelSettings defaults;
  FeelSettings settings;
  settings.ScreenShake = ReadLevel(preferences, kScreenShake, defaults.ScreenShake);
  settings.Haptics = ReadLevel(preferences, kHaptics, defaults.Haptics);
  settings.ReducedMotion = ReadSwitch(preferences, kReducedMotion, defaults.ReducedMotion);
  settings.ColourBlindPalette =
      ReadSwitch(preferences, kColourBlindPalette, defaults.ColourBlindPalette);
  return settings;
}

// A value the store cannot write stays in memory and goes out with the next change.
void WriteFeelSettings(engine::PreferenceStore& preferences, const FeelSettings& settings) {
  // Each failure is logged and the next key is still tried, so one refused value does not hold
  // back the others.
  const auto store = [&preferences](std::string_view key, int value) {
    if (engine::Result<> stored = preferences.Set(key, std::to_string(value)); !stored) {
      engine::Log::Error(stored.error());
    }
  };
  store(kScreenShake, static_cast<int>(settings.ScreenShake));
  store(kHaptics, static_cast<int>(settings.Haptics));
  store(kReducedMotion, settings.ReducedMotion ? 1 : 0);
  store(kColourBlindPalette, settings.ColourBlindPalette ? 1 : 0);
}

float ShakeScale(const FeelSettings& settings) {
  // Reduced motion wins over the chosen level: Full with it gives 0, Low without it gives 0.5.
  return settings.ReducedMotion ? 0.0f : LevelScale(settings.ScreenShake);
}

float HapticsScale(const FeelSettings& settings) {
  // Reduced motion is left out here, so buzzes keep their chosen strength under it.
  return LevelScale(settings.Haptics);
}

float PopInOvershoot(const FeelSettings& settings, float overshoot) {
  // The result is a scale and not an extra amount, so no overshoot means 1: an authored 1.2
  // becomes 1.
  return settings.ReducedMotion ? 1.0f : overshoot;
}

}  // namespace game
