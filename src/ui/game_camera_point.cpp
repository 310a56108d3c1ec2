/*
 * Projects a world position through the game camera, giving zero when the rig or its camera is
 * absent.
 */
#include "ui/game_camera_point.h"

#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/render/camera.h"

namespace game {

glm::vec3 GameCameraScreenPoint(glm::vec3 world) {
  const CameraController* rig = GameManager::Instance().CameraController.get();
  const engine::Camera* camera = rig ? rig->Camera.get() : nullptr;
  if (!camera) return glm::vec3(0);
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  // The projected depth is dropped, leaving a flat interface position.
  return {screen.x, screen.y, 0};
}

}  // namespace game
