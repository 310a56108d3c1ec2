#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerController;
class StageData;

// Moves the fighter along the stage's x axis after the x of its controller's Dir, and steps its
// ragdoll legs while it moves. While the controller is enabled Dir is the finger's direction and
// the body drifts every physics step, never past the stage's end walls or into a living enemy
// (the transform is moved directly, so neither would stop it); while it is disabled (menu, set-up,
// the runs between stages) the level flow sets Dir and the body walks every frame. A fighter that
// still falls out of the play space loses the run.
class PlayerMovement : public engine::Component {
 public:
  engine::Ref<game::PlayerController> PlayerController;
  std::vector<engine::Ref<engine::Rigidbody>> Legs;
  float Speed = 8;  // easing rate; the level flow sets the walking and running speeds
  bool IsMoving = false;

  // Stores both and starts the walk cycle; the fighter's dressing calls it once per level.
  void Setup(game::PlayerController& playerController,
             std::vector<engine::Ref<engine::Rigidbody>> legs);

  // The fighting step, every physics step while the controller is enabled.
  void Move();
  // The running step, every frame while the controller is disabled.
  void MoveToNextStage();

 protected:
  void FixedUpdate() override;
  void Update() override;

 private:
  void Step(float timeStep);
  void KeepOnStage(float fromX);
  void LoseIfFallen();

  engine::RoutineHandle walkCycle_;
  engine::Ref<const game::StageData> stoodOn_;  // the last stage the fighter stood on
};

}  // namespace game
