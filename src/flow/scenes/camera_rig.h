#pragma once

#include "flow/camera_controller.h"
#include "platform/engine/scene.h"

namespace game {

// The game camera and its rig: the rendering camera, a virtual camera following a target group
// whose member 0 is the fighter, the CameraController, and the sun.
CameraController& BuildCameraRig(engine::Scene& scene, engine::Transform& fighter);

}  // namespace game
