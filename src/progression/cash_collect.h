#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "progression/pick_up_pull.h"

namespace game {

// A thrown coin, decoration only (the drop already counted its currency): it tumbles for a
// moment, is then pulled into the fighter, faster and faster, and vanishes back into its pool.
class CashCollect : public engine::Component {
 public:
  static constexpr double kDelaySeconds = 0.75;
  static constexpr float kVanishDistance = 1;

  engine::Ref<engine::Transform> Target;
  bool Vacuum = false;
  PickUpPull Pull;

  void Setup(engine::Transform& target);

 protected:
  void FixedUpdate() override;

 private:
  engine::Routine Delay();
};

}  // namespace game
