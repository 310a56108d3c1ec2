/*
 * Plays haptic presets and the plain vibration as far as the player's settings allow. Both public
 * calls first ask AllowedHaptics for the device, where null means stay silent, and then soften the
 * request when the level is low.
 */
#include "combat/effect_mgr.h"

#include <optional>

#include "platform/haptics/haptics_system.h"
#include "save/save_mgr.h"

namespace game {
namespace {

// The device, when the player allows vibration and haptics and the platform has one.
engine::Haptics* AllowedHaptics() {
  // Without save data the player's choice is unknown, so nothing plays.
  if (!SaveMgr::SaveData || !SaveMgr::SaveData->Vibrate) return nullptr;
  if (SaveMgr::Feel().Haptics == FeelLevel::Off) return nullptr;
  engine::HapticsSystem* system = engine::HapticsSystem::Find();
  return system ? &system->haptics() : nullptr;
}

// Tests for the low level only; off has already been ruled out by AllowedHaptics.
bool LowHaptics() {
  return SaveMgr::Feel().Haptics == FeelLevel::Low;
}

// The switch has no default, so a number cast to VibrateType that matches no case falls through to
// the empty result.
std::optional<engine::HapticPreset> PresetOf(VibrateType type) {
  switch (type) {
    case VibrateType::Selection:
      return engine::HapticPreset::kSelection;
    case VibrateType::Light:
      return engine::HapticPreset::kLightImpact;
    case VibrateType::Medium:
      return engine::HapticPreset::kMediumImpact;
    case VibrateType::Heavy:
      return engine::HapticPreset::kHeavyImpact;
  }
  return std::nullopt;
}

// One step down; the selection tick is already the lightest there is.
engine::HapticPreset Lighter(engine::HapticPreset preset) {
  switch (preset) {
    case engine::HapticPreset::kHeavyImpact:
      return engine::HapticPreset::kLightImpact;
    case engine::HapticPreset::kMediumImpact:
    case engine::HapticPreset::kLightImpact:
    case engine::HapticPreset::kSelection:
      return engine::HapticPreset::kSelection;
  }
  return engine::HapticPreset::kSelection;
}

}  // namespace

void EffectMgr::HapticVibrate(VibrateType type) {
  engine::Haptics* haptics = AllowedHaptics();
  const std::optional<engine::HapticPreset> preset = PresetOf(type);
  if (!haptics || !preset) return;
  // On low haptics a heavy request goes out as a light impact and a medium one as a selection
  // tick.
  haptics->Play(LowHaptics() ? Lighter(*preset) : *preset);
}

void EffectMgr::Vibrate() {
  engine::Haptics* haptics = AllowedHaptics();
  if (!haptics) return;
  if (LowHaptics()) {
    // Sent as it is, not through Lighter, which would turn it into a selection tick.
    haptics->Play(engine::HapticPreset::kMediumImpact);
  } else {
    haptics->Vibrate();
  }
}

}  // namespace game
