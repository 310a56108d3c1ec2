/*
 * Gives each haptic preset a readable name.
 */
#include "platform/haptics/haptics.h"

namespace engine {

std::string_view HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::kSelection:
      return "selection";
    case HapticPreset::kLightImpact:
      return "light impact";
    case HapticPreset::kMediumImpact:
      return "medium impact";
    case HapticPreset::kHeavyImpact:
      return "heavy impact";
  }
  // Reached only by a value that is none of the enumerators above.
  return "unknown";
}

}  // namespace engine
