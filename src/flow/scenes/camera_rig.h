#pragma once

#include "flow/camera_controller.h"
#include "platform/engine/scene.h"

namespace game {

// The game camera and its rig: the rendering camera, a virtual camera following a target group
// whose member 0 is the fighter, the CameraController, and the sun.
CameraController& BuildCameraRig(engine::Scene& scene, engine::Transform& fighter);

// The camera that draws the finger's trail (on `layer`) over the game view: it looks at the
// trail's strip of the world from the trail's depth and frames it so that the whole screen
// lies inside the strip, so the trail is drawn under the finger wherever it goes.
engine::Camera& BuildTrailCamera(engine::Scene& scene, int layer);

}  // namespace game
