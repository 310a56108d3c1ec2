#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 center{0, 0, 0};
  glm::vec3 extents{0, 0, 0};  // half the size

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }

  // The world box around the local box of `localSize` centred at the origin, after `transform`.
  static Bounds OfTransformedBox(const glm::mat4& transform, glm::vec3 localSize) {
    const glm::vec3 half = localSize * 0.5f;
    glm::vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis)
      extents += glm::abs(glm::vec3(transform[axis])) * half[axis];
    return {glm::vec3(transform[3]), extents};
  }
};

}  // namespace engine
