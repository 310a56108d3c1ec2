#pragma once

#include <glm/vec3.hpp>

#include "platform/render/render_component.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis. The first enabled one
// lights the scene; without one the render settings' default light does.
class Light : public RenderComponent<Light> {
 public:
  Light() = default;
  Light(const Light&) = default;

  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 0.85f;
};

}  // namespace engine
