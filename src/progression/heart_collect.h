#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "progression/pick_up_pull.h"

namespace game {

// A dropped heart: it lies where it fell until the fighter comes near, or flies in from
// anywhere once the fighter runs to the next stage or the level is won, and heals the fighter
// when it arrives.
class HeartCollect : public engine::Component {
 public:
  static constexpr double kEnableSeconds = 0.5;
  static constexpr float kNearRadius = 3.5f;
  static constexpr float kAnywhereRadius = 99;
  static constexpr float kPickUpDistance = 1;
  static constexpr int kBaseHeal = 20;

  engine::Ref<engine::Transform> Target;
  PickUpPull Pull;
  int Heal = 0;
  bool Enabled = false;  // may be picked up
  bool Collect = false;  // the fighter runs to the next stage: pull from anywhere

  // For each drop: the fighter's bonus fixes the heal, and it may be picked up in a moment.
  void Setup();
  void OnTransitionStart() { Collect = true; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine EnableCollect();

  engine::Subscription transitionStart_;  // kept across reuses of the pooled heart
};

}  // namespace game
