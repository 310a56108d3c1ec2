#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIHealthbar;

// A pooled damage number: it appears where a hit landed, rises and fades, then goes back to
// its pool.
class DamageTextUI : public engine::Component {
 public:
  static constexpr float kRise = 50;  // interface units
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kFadeDelaySeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Text> Text;

  // Shows `amount` at `target`: an interface element already on the screen (convert false) or
  // a world object, whose height is taken four times over (convert true).
  void Show(int amount, engine::Transform& target, bool convert);

 private:
  engine::TweenHandle appear_;
  engine::TweenHandle fade_;
  engine::TweenHandle rise_;
};

// Takes a damage number from the "DamageText" pool and shows `amount` at the victim's health
// bar, or, when the bar follows nothing (the fixed duel bars) or there is none, above the victim
// itself.
void ShowDamageNumber(int amount, const UIHealthbar* bar, engine::Transform& victim);

}  // namespace game
