// Power-up rooms: the chest opens, the camera lowers, and the card screen takes over.
#include "data/templates/template_components.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "platform/anim/animator.h"
#include "platform/tween/value_tweens.h"

namespace game {
namespace {

constexpr float kCameraHeight = 3.0f;
constexpr float kRoomCameraHeight = 1.75f;
constexpr float kCameraMoveSeconds = 0.5f;

engine::Transform* Chest(StageData& stage) {
  return stage.transform().childCount() > 0 ? &stage.transform().child(0) : nullptr;
}

void TweenCameraHeight(CameraController& camera, float from, float to) {
  engine::Ref<CameraController> target(camera);
  engine::TweenFloat(from, to, kCameraMoveSeconds, [target](float height) {
    if (target) target->Offset.y = height;
  }).SetOwner(camera);
}

}  // namespace

void GameManager::EnterUpgrade(SelectionType type) {
  if (engine::Transform* chest = Chest(*CurrentStage)) {
    if (CameraController) CameraController->AddTarget(*chest);
    if (auto* animator = chest->gameObject().GetComponent<engine::Animator>())
      animator->Play("Open");
  }
  if (CameraController) TweenCameraHeight(*CameraController, kCameraHeight, kRoomCameraHeight);
  RaiseTraced(OnEnterUpgrade, "OnEnterUpgrade", {{"type", static_cast<int>(type)}}, type);
}

void GameManager::ExitUpgrade() {
  if (CameraController) {
    TweenCameraHeight(*CameraController, kRoomCameraHeight, kCameraHeight);
    if (engine::Transform* chest = Chest(*CurrentStage)) CameraController->RemoveTarget(*chest);
  }
}

}  // namespace game
