#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/primitive_shape.h"

namespace engine {

struct PrimitiveVertex {
  glm::vec3 position{0, 0, 0};  // inside [-0.5, 0.5]^3
  glm::vec3 normal{0, 1, 0};
  // Capsules only: +1 for the top cap, -1 for the bottom one. The vertex shader moves a cap by
  // half of (height - diameter) so the caps stay hemispheres when the capsule is stretched.
  float capSide = 0;
};

// Triangles wind counter-clockwise seen from outside, in a right-handed reading of the axes
// (the cross product of two edges points outward).
struct PrimitiveMesh {
  std::vector<PrimitiveVertex> vertices;
  std::vector<std::uint16_t> indices;
};

PrimitiveMesh BuildPrimitiveMesh(PrimitiveShape shape);

}  // namespace engine
