#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class EnemyController;

// Walks a ground enemy sideways along the stage after the x of its controller's Dir, every
// frame, and steps its ragdoll legs while it moves. The walk moves the transform directly, so
// it holds the enemy back where its shell meets the fighter's or another standing enemy's:
// walking on would push it through.
class EnemyMovement : public engine::Component {
 public:
  engine::Ref<game::EnemyController> EnemyController;
  std::vector<engine::Ref<engine::Rigidbody>> Legs;
  float Speed = 1;  // sideways easing rate
  bool IsMoving = false;

  // Stores both and starts the walk cycle.
  void Setup(game::EnemyController& enemyController,
             std::vector<engine::Ref<engine::Rigidbody>> legs);

 protected:
  void Update() override;

 private:
  // The x direction it may walk in this frame.
  [[nodiscard]] float FreeDirection(float dirX) const;
  // Between this root and `other`'s when their shells touch.
  [[nodiscard]] float ContactDistance(const engine::Component& other) const;

  engine::RoutineHandle walkCycle_;
};

}  // namespace game
