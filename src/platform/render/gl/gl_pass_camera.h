#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/render_frame.h"

namespace engine::gl {

// What every 3D pass needs to know about the camera it draws for.
struct PassCamera {
  glm::mat4 viewProjection{1};
  glm::mat4 inverseViewProjection{1};
  glm::vec3 position{0, 0, 0};
  glm::vec3 right{1, 0, 0};  // world directions of the screen's axes, for camera-facing sprites
  glm::vec3 up{0, 1, 0};
  const Lighting* lighting = nullptr;
  const SkyGradient* sky = nullptr;
};

PassCamera MakePassCamera(const CameraPass& camera, const Lighting& lighting,
                          const SkyGradient& sky);

// Fog and light uniforms shared by the lit and the effect shaders; each program names them alike.
void SetSceneUniforms(unsigned int program, const PassCamera& camera);

}  // namespace engine::gl
