#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A small line at the foot of the screen, over every panel, while the last save failed (a full
// disk, a read-only folder): the player learns that progress is at risk and plays on.
class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* kText = "Progress could not be saved";

  engine::Ref<engine::GameObject> Line;

  void Update() override;
};

// The notice on its own canvas under `root`, hidden until a save fails.
void BuildSaveFailureNotice(engine::Transform& root);

}  // namespace game
