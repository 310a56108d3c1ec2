#include "combat/effect_mgr.h"

#include "platform/haptics/haptics_system.h"
#include "save/save_mgr.h"

namespace game {
namespace {

// The device, when the player allows vibration and the platform has one.
engine::Haptics* AllowedHaptics() {
  if (!SaveMgr::SaveData || !SaveMgr::SaveData->Vibrate) return nullptr;
  engine::HapticsSystem* system = engine::HapticsSystem::Find();
  return system ? &system->haptics() : nullptr;
}

}  // namespace

void EffectMgr::HapticVibrate(VibrateType type) {
  engine::Haptics* haptics = AllowedHaptics();
  if (!haptics) return;
  switch (type) {
    case VibrateType::Selection:
      haptics->Play(engine::HapticPreset::kSelection);
      break;
    case VibrateType::Light:
      haptics->Play(engine::HapticPreset::kLightImpact);
      break;
    case VibrateType::Medium:
      haptics->Play(engine::HapticPreset::kMediumImpact);
      break;
    case VibrateType::Heavy:
      haptics->Play(engine::HapticPreset::kHeavyImpact);
      break;
  }
}

void EffectMgr::Vibrate() {
  if (engine::Haptics* haptics = AllowedHaptics()) haptics->Vibrate();
}

}  // namespace game
