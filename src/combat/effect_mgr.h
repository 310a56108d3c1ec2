#pragma once

#include "data/enums.h"

namespace game {

// Haptic feedback and the plain device vibration, both silent while the player has switched
// vibration off in the settings or turned haptics off. On low haptics every request plays one
// step lighter. Without state: every call reads the saved switch and the chosen level.
class EffectMgr {
 public:
  // The haptics preset named by `type`; a value outside the four presets plays nothing. Never
  // falls back to the plain vibration.
  static void HapticVibrate(VibrateType type);
  // One plain vibration of the device's default length; on low haptics a medium impact instead.
  static void Vibrate();
};

}  // namespace game
