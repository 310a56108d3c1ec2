#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace game {

// The "+N" over the fighter's head: it sums the currency collected in quick succession, rolling
// up to each new total, and fades a second after the last collection.
class CashCollectUI : public engine::Component {
 public:
  static constexpr float kRollSeconds = 0.35f;
  static constexpr double kHoldSeconds = 1;
  static constexpr float kFadeSeconds = 0.15f;
  static constexpr glm::vec3 kAboveHead{0, 3.75f, 0};

  engine::Ref<engine::Transform> Target;
  int CurrentAmount = 0;
  engine::RoutineHandle HideRoutine;
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Text> AmountText;

  void Show(int amount);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void StartHide();
  engine::Routine Hide();

  engine::TweenHandle roll_;
  engine::Subscription collected_;
};

}  // namespace game
