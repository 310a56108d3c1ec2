#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "combat/threat_palette.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// A fighter's floating health bar: the health fill with a trailing fill behind it that shows
// the health just lost, and the same pair for armour. A bar with a target follows it on the
// screen; the fixed duel bars have none and stay where they were laid out. Its opacity is the
// canvas group on the same object. Under the colour-blind palette the fighter's bar and the
// enemies' differ in brightness and outline as well as in hue.
class UIHealthbar : public engine::Component {
 public:
  static constexpr float kFillSeconds = 0.1f;
  static constexpr float kTrailDelaySeconds = 0.15f;
  static constexpr float kTrailSeconds = 0.35f;

  engine::Ref<engine::Transform> Target;
  glm::vec3 Offset{0};  // world units above the target's position
  engine::Ref<engine::Image> HealthFill;
  engine::Ref<engine::Image> FillDelay;
  engine::Ref<engine::Image> ArmorHealthFill;
  engine::Ref<engine::Image> ArmorFillDelay;
  Side Owner = Side::Enemy;  // set when the bar is handed out

  // The chosen palette's look for Owner, or the bar's authored look; on the health fill and on
  // the track it sits in.
  void ShowPalette();

  // `newAmount` is current over maximum: above 1 shows full, below 0 empty. A health bar that
  // has emptied goes back to its pool once the trailing fill has caught up.
  void UpdateFill(float newAmount);
  void UpdateArmorFill(float newAmount);

 protected:
  void FixedUpdate() override;

 private:
  struct FillTweens {
    engine::TweenHandle fill;
    engine::TweenHandle trail;
  };
  // Starts both tweens, replacing any still running on the pair, and returns the trailing one.
  engine::TweenHandle TweenPair(FillTweens& tweens, engine::Image* fill, engine::Image* trail,
                                float amount);

  engine::Image* Track() const;

  std::optional<BarLook> authored_;  // taken before the palette first changes it
  FillTweens health_;
  FillTweens armor_;
};

}  // namespace game
